/*
 * Carries one method run from its first output line to its tool result. say sends a line as
 * progress and keeps it; succeeded, failed and declined go through result, which joins the kept
 * lines with the command and the extra members. What is said or put after that is missing from the
 * result. command_line spells the method and its arguments as a shell command.
 */
#include "methods/tool_run.hpp"

#include <cstdio>

#include "rpc/json_access.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// The time of day in UTC: 45296 seconds into the day gives "12:34:56". The buffer holds those 8
// characters and the terminator.
std::string clock_text() {
  const std::uint64_t seconds = util::unix_seconds_now() % 86400;
  char text[9];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", static_cast<unsigned>(seconds / 3600),
                static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
  return text;
}

// An argument as a person types it into a shell: a text or a compact JSON value, in single
// quotes when it holds a blank or a quote (a single quote inside as '\''), so that JSON reads
// without escaped double quotes.
std::string argument_text(const json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : compact(value);
  // An empty text falls through to the quoting and shows as '', so the argument stays visible.
  if (!text.empty() && text.find_first_of(" \t\n\"'") == std::string::npos) return text;
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

// A method without network use gets a step of 0, so say doesn't pause. The request and the
// declaration are held by reference and must outlive the run.
ToolRun::ToolRun(Request& request, const MethodDeclaration& declared,
                 std::chrono::milliseconds network_step)
    : request_(request),
      spec_(declared),
      step_(declared.network ? network_step : std::chrono::milliseconds(0)),
      command_(command_line(declared.method, object_member(request.params(), "args"))) {}

// The checkpoint comes first, so a cancelled request adds no line. The pause comes last, so the
// line is out before the wait.
void ToolRun::say(std::string_view tag, std::string_view text) {
  request_.checkpoint();
  std::string line = clock_text();
  line += " [";
  line += tag;
  line += "] ";
  line += text;
  request_.progress({{"line", line}});
  lines_.push_back(std::move(line));
  if (step_.count() > 0) request_.pause(step_);
}

void ToolRun::count(std::size_t n, std::size_t total) {
  request_.checkpoint();
  request_.progress({{"n", n}, {"total", total}});
}

nlohmann::json ToolRun::succeeded(nlohmann::json data, int exit_code) {
  json out = result(true, exit_code, exit_code == 0 ? "ok" : "findings");
  if (!data.is_null()) out["data"] = std::move(data);
  return out;
}

nlohmann::json ToolRun::failed(const std::string& error, int exit_code) {
  // Added directly and not through say, so the error line sends no progress and can't be stopped
  // by a cancelled request.
  std::string line = clock_text() + " [error] " + error;
  lines_.push_back(line);
  json out = result(false, exit_code, "failed");
  out["error"] = error;
  return out;
}

nlohmann::json ToolRun::declined(nlohmann::json data) {
  json out = result(false, kWaitsForOwner, "declined");
  if (!data.is_null()) out["data"] = std::move(data);
  return out;
}

nlohmann::json ToolRun::result(bool ok, int exit_code, std::string_view outcome) {
  // The usual members are written over the copy, so a put under "ok" or "output" can't replace
  // them.
  json out = extra_;
  out["ok"] = ok;
  out["outcome"] = outcome;
  out["exitCode"] = exit_code;
  out["command"] = command_;
  std::string output;
  for (const auto& line : lines_) {
    output += line;
    output += '\n';
  }
  out["output"] = std::move(output);
  return out;
}

// "owner.play_rollout" with dry_run true, note null and step 2 gives "ferroquill owner
// play-rollout --dry-run --step 2".
std::string command_line(std::string_view method, const nlohmann::json& args) {
  std::string command = "ferroquill";
  std::string word;
  for (const char c : method) {
    if (c == '.') {
      command += ' ' + word;
      word.clear();
    } else {
      word += c == '_' ? '-' : c;
    }
  }
  command += ' ' + word;
  if (!args.is_object()) return command;
  for (const auto& [name, value] : args.items()) {
    // The number 0 is not equal to false in JSON, so it is kept and printed as a value.
    if (value.is_null() || value == false) continue;
    std::string flag = name;
    for (char& c : flag) {
      if (c == '_') c = '-';
    }
    command += " --" + flag;
    if (value != true) command += ' ' + argument_text(value);
  }
  return command;
}

}  // namespace fq::clisim
