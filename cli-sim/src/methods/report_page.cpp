/*
 * Turns an app's stored readiness data into one HTML page inside the app folder. The report read
 * runs first and gives the summary, the store list and the page path; the findings come from the
 * separate stored answer to "validate". The page is joined as text, findings into sections and
 * sections into the page, and text from the data passes through markup_text on the way. Without a
 * path or an app folder, no page is written and the result goes back as it was read.
 */
#include "methods/report_page.hpp"

#include <filesystem>
#include <string>
#include <string_view>

#include "methods/counted.hpp"
#include "methods/folder_files.hpp"
#include "methods/markup_text.hpp"
#include "methods/read_engine.hpp"
#include "methods/tool_run.hpp"
#include "rpc/json_access.hpp"
#include "store/app_view.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

using nlohmann::json;

// The classes blocker, warn and ok are the level texts finding_item writes, so a new level needs
// its own rule here.
constexpr std::string_view kStyle =
    "body{font:15px/1.5 system-ui,sans-serif;max-width:46rem;margin:2rem auto;padding:0 1rem;"
    "color:#1f2937}h1{font-size:1.5rem}h2{margin-top:2rem;border-bottom:1px solid #e5e7eb}"
    "ul{list-style:none;padding:0}li{margin:.75rem 0;padding:.5rem .75rem;border-left:4px solid}"
    ".blocker{border-color:#dc2626}.warn{border-color:#d97706}.ok{border-color:#16a34a}"
    "code{background:#f3f4f6;padding:0 .25rem}";

std::string store_name(std::string_view store) {
  return store == "apple" ? "App Store" : "Google Play";
}

// Levels other than the two named ones, also a missing one, read as "Passed".
std::string level_name(std::string_view level) {
  if (level == "blocker") return "Blocker";
  if (level == "warn") return "Warning";
  return "Passed";
}

std::string finding_item(const json& finding) {
  const std::string level = text_or_empty(finding, "level");
  std::string item = "<li class=\"" + markup_text(level) + "\"><strong>" + level_name(level) +
                     "</strong> " + markup_text(text_or_empty(finding, "msg"));
  if (const std::string fix = text_or_empty(finding, "fix"); !fix.empty()) {
    item += "<br>Fix: <code>" + markup_text(fix) + "</code>";
  }
  // Only web addresses become links: the page opens in the owner's own browser.
  if (const std::string url = text_or_empty(finding, "url"); url.starts_with("https://")) {
    item += "<br><a href=\"" + markup_text(url) + "\">" + markup_text(url) + "</a>";
  }
  return item + "</li>\n";
}

std::string store_section(const std::string& store, const json& report, const json& findings) {
  const json part = object_member(object_member(report, "summary"), store);
  // A missing flag counts as not checked, so "Ready to submit." needs both a store that was read
  // and no blockers. Warnings do not hold it back: 0 blockers and 3 warnings still read as ready.
  const bool checked =
      bool_member(object_member(object_member(report, "read"), store), "checked").value_or(false);
  std::string section = "<h2>" + store_name(store) + "</h2>\n<p>";
  if (!checked) {
    section += "Not checked: no store key came with the report.";
  } else if (const auto blockers = integer_member(part, "blockers").value_or(0); blockers > 0) {
    section += counted(blockers, "blocker", "blockers") + " to fix before a submission.";
  } else {
    section += "Ready to submit.";
  }
  section += "</p>\n<ul>\n";
  // Findings are listed even for a store that was not checked. Those of a store absent from the
  // report's "stores" get no section and do not appear.
  for (const auto& finding : findings) {
    if (text_or_empty(finding, "store") == store) section += finding_item(finding);
  }
  return section + "</ul>\n";
}

std::string page_text(const std::string& app_name, const json& report, const json& findings) {
  const std::string title = markup_text(app_name) + ": store readiness";
  std::string page = "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<title>" + title + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n";
  page += "<body>\n<h1>" + title + "</h1>\n<p>Read " + util::utc_now_text() +
          ". This page stays on this machine: nothing was sent to a store.</p>\n";
  for (const auto& store : array_member(report, "stores")) {
    if (store.is_string()) page += store_section(store.get<std::string>(), report, findings);
  }
  return page + "</body>\n</html>\n";
}

// A page path inside the folder: relative, without a step up.
bool inside_folder(const std::filesystem::path& rel) {
  if (rel.empty() || rel.is_absolute()) return false;
  // Compares whole path parts: "a/../b" is refused, while a file name such as "a..b" passes.
  for (const auto& part : rel) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

nlohmann::json write_report(Call& call) {
  // Scope and failure checks happen in this read, so a refused call throws before a page is
  // written.
  json result = stored_read_beside(call);
  const std::string rel = text_or_empty(result, "path");
  if (rel.empty()) return result;
  if (!inside_folder(rel))
    throw ToolFailure("the report page must stay inside the app folder: " + rel, 2);
  // The read above keeps its view to itself, so the app is resolved again for its folder and name.
  const AppView view = view_app(call);
  if (!view.target.folder) return result;
  const StoredAnswer readiness = stored_answer(view.app, "validate", json::object());
  replace_folder_file(view.target.folder->path, rel,
                      page_text(view.target.name, object_member(result, "data"),
                                array_member(readiness.data, "findings")));
  return result;
}

}  // namespace fq::clisim
