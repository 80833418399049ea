/*
 * Moves entries of the app's "releases" list through their phases for rollouts, phased releases,
 * review submissions and production releases. Each effect picks a release with newest_release,
 * checks the request against its phase, adds output lines and builds the diff from them or from
 * the chosen version and build. A request that makes no sense sets an error and returns early,
 * while an obstacle to be cleared first becomes a blocker and leaves the plan readable. Release
 * fields are written only when apply is set and nothing blocks. The Apple submission also updates
 * the stored "apple.status" read, which its own checks consult on the next call.
 */
#include <cmath>
#include <string>

#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "store/releases.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

// Rounds to a tenth of a percent, then strips the zeros that to_string pads with: 0.125 gives
// "12.5 %", and 0.2 goes from "20.000000" over "20." to "20 %". The dot stops the stripping, so
// the zero of 20 stays.
std::string percent_text(double fraction) {
  const double percent = std::round(fraction * 1000.0) / 10.0;
  std::string text = std::to_string(percent);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + " %";
}

std::string release_name(const json& release) {
  return text_or_empty(release, "version") + " (" + text_or_empty(release, "build") + ")";
}

// The newest release of the store that passes the test, or nullptr.
template <class Test>
json* newest_release(json& app, std::string_view store, Test test) {
  // The result points into app["releases"], so it is valid only until that list grows. The test
  // runs only on releases of the wanted store.
  json* newest = nullptr;
  if (!app.is_object() || !app["releases"].is_array()) return nullptr;
  for (auto& release : app["releases"]) {
    if (text_member(release, "store") != store || !test(release)) continue;
    // Only a strictly higher version takes over, so among equal versions the first in the list is
    // returned.
    if (newest == nullptr ||
        version_compare(text_or_empty(release, "version"), text_or_empty(*newest, "version")) > 0) {
      newest = &release;
    }
  }
  return newest;
}

// The rollout reaches everyone: the release is live and replaces the one live on its track.
void complete_rollout(json& app, json& release) {
  // The release must be an element of app["releases"] itself, not a copy, because the loop tells
  // it from the others by address. Releases live on other tracks keep their phase.
  const std::string track = text_or_empty(release, "track");
  for (auto& other : app["releases"]) {
    if (&other != &release && text_member(other, "store") == "android" &&
        text_member(other, "track") == track && text_member(other, "phase") == "live") {
      other["phase"] = "other";
      other["state"] = "superseded";
    }
  }
  release["phase"] = "live";
  release["state"] = "completed";
  release["fraction"] = nullptr;
  release["date"] = util::utc_now_text();
}

// A build number or versionCode given as a text or a whole number.
std::string build_text(const json& args, const char* key) {
  // Brings both forms to one text, so that 42 and "42" compare as equal. Anything else, a fraction
  // included, counts as not given.
  const json* value = member(args, key);
  if (value == nullptr) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return compact(*value);
  return {};
}

// Drops `id` from the list member `key` of `status`, whatever shape its entries have.
void forget_submission(json& status, const char* key, const std::string& id) {
  json& list = status[key];
  if (!list.is_array()) return;
  // Builds a new list rather than erasing from the one being looped over, which keeps the order of
  // the remaining entries.
  json kept = json::array();
  for (const auto& entry : list) {
    const std::string entry_id =
        entry.is_string() ? entry.get<std::string>() : text_or_empty(entry, "id");
    if (entry_id != id) kept.push_back(entry);
  }
  list = std::move(kept);
}

// App Store Connect keeps one review submission open per app: a resubmit sends back the one App
// Review returned, a submit the open draft (an empty one too); only without either is one made.
void send_for_review(json& status, bool resubmit, const std::string& build) {
  json& subs = status["subs"];
  if (!subs.is_array()) subs = json::array();
  // The state decides which open submission is taken; the first match in the list is used.
  const std::string reused_state = resubmit ? "UNRESOLVED_ISSUES" : "READY_FOR_REVIEW";
  json* reused = nullptr;
  for (auto& sub : subs) {
    if (text_or_empty(object_member(sub, "attributes"), "state") == reused_state) {
      reused = &sub;
      break;
    }
  }
  const json attributes = {{"state", "WAITING_FOR_REVIEW"},
                           {"submittedDate", util::utc_now_text()}};
  if (reused == nullptr) {
    subs.insert(subs.begin(), {{"id", "sub-" + build}, {"attributes", attributes}});
    return;
  }
  const std::string id = text_or_empty(*reused, "id");
  (*reused)["attributes"] = attributes;
  // The id leaves both lists because the submission is now waiting. apple_submit refuses a
  // resubmit when "unresolved" is empty, so a returned submission does not count twice.
  forget_submission(status, "unresolved", id);
  forget_submission(status, "emptyDrafts", id);
}

}  // namespace

EffectOutcome play_rollout(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::string action = text_or_empty(input.args, "action");
  const std::string track = text_member(input.args, "track").value_or("production");
  // Only the phases "rollout" and "halted" pass, so the branches below can treat a release that is
  // not in one as being in the other.
  json* release = newest_release(app, "android", [&](const json& entry) {
    const std::string phase = text_or_empty(entry, "phase");
    return text_or_empty(entry, "track") == track && (phase == "rollout" || phase == "halted");
  });
  if (release == nullptr) {
    out.error = "no staged rollout on the " + track + " track";
    return out;
  }
  const std::string phase = text_or_empty(*release, "phase");
  const double current = number_member(*release, "fraction").value_or(0.0);
  const std::string name = release_name(*release) + " on " + track;
  if (action == "percent") {
    const auto percent = number_member(input.args, "percent");
    // The share may only grow: at a fraction of 0.2, 20 is refused, while 20.5 and 100 pass. The
    // presence check comes first because the comparisons read the value.
    if (!percent || *percent <= current * 100.0 || *percent > 100.0) {
      out.error =
          "percent must lie above the current " + percent_text(current) + " and at most 100";
      return out;
    }
    // A halted rollout is a blocker rather than an error, so the plan still shows the requested
    // step.
    if (phase != "rollout") out.blockers.push_back("the rollout is halted: resume it first");
    out.say("play", name + ": user share " + percent_text(current) + " -> " +
                        percent_text(*percent / 100.0));
    if (input.apply && out.blockers.empty()) {
      // A full share goes through complete_rollout, so the release live on the track is superseded
      // and no fraction stays behind. Below that the percent is stored as a fraction, 50 as 0.5.
      if (*percent >= 100.0) {
        complete_rollout(app, *release);
      } else {
        (*release)["fraction"] = *percent / 100.0;
      }
    }
  } else if (action == "halt" || action == "resume") {
    const bool halt = action == "halt";
    if (phase != (halt ? "rollout" : "halted")) {
      out.error = "the rollout of " + name + (halt ? " is not running" : " is not halted");
      return out;
    }
    out.say("play",
            name + (halt ? ": halt the staged rollout at " : ": resume the staged rollout at ") +
                percent_text(current));
    // The fraction is left alone, so a resumed rollout goes on at the share where it was halted.
    if (input.apply) {
      (*release)["phase"] = halt ? "halted" : "rollout";
      (*release)["state"] = halt ? "halted" : "inProgress";
    }
  } else if (action == "complete") {
    out.say("play", name + ": complete the rollout (every user gets it)");
    if (input.apply) complete_rollout(app, *release);
  } else {
    out.error = "action: percent, halt, resume or complete";
    return out;
  }
  // Every branch that gets here has added a line, which back() needs; the failing ones have
  // returned.
  out.data = {{"diff", json::array({out.lines.back().second})}, {"blockers", out.blockers}};
  return out;
}

EffectOutcome ios_phased(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::string action = text_or_empty(input.args, "action");
  const std::string version = text_or_empty(input.args, "version");
  // Superseded entries, whose phase is "other", are passed over even when their version matches.
  json* release = newest_release(app, "ios", [&](const json& entry) {
    return version_compare(text_or_empty(entry, "version"), version) == 0 &&
           text_member(entry, "phase") != "other";
  });
  if (version.empty() || release == nullptr) {
    out.error = "no App Store version " + version;
    return out;
  }
  // A release without a phased release yields an empty state, which "on" requires and the other
  // actions refuse.
  const std::string state = text_or_empty(object_member(*release, "phased"), "state");
  const std::string phase = text_or_empty(*release, "phase");
  if (action == "pause" || action == "resume") {
    const bool pause = action == "pause";
    if (state != (pause ? "ACTIVE" : "PAUSED")) {
      out.error =
          "the phased release of " + version + (pause ? " is not running" : " is not paused");
      return out;
    }
    out.say("apple",
            version + (pause ? ": pause the phased release" : ": resume the phased release"));
    // Only the state changes, so the stored day is still there after a resume.
    if (input.apply) (*release)["phased"]["state"] = pause ? "PAUSED" : "ACTIVE";
  } else if (action == "complete") {
    if (state != "ACTIVE" && state != "PAUSED") {
      out.error = version + " has no running phased release";
      return out;
    }
    out.say("apple", version + ": release to every user now");
    if (input.apply) {
      (*release)["phased"] = nullptr;
      (*release)["fraction"] = nullptr;
      (*release)["phase"] = "live";
    }
  } else if (action == "on") {
    // Allowed only before the release goes out. After "complete" the state is empty again, but the
    // phase is "live", so a second phased release is refused.
    if (!state.empty() || (phase != "draft" && phase != "review" && phase != "approved")) {
      out.error = version + " cannot get a phased release now";
      return out;
    }
    out.say("apple", version + ": release over 7 days to users with automatic updates");
    // "INACTIVE" is neither "ACTIVE" nor "PAUSED", so pause, resume and complete are refused while
    // the phased release has not begun.
    if (input.apply) (*release)["phased"] = {{"state", "INACTIVE"}, {"day", 0}};
  } else {
    out.error = "action: pause, resume, complete or on";
    return out;
  }
  // The blockers are empty because each failed check above has returned an error instead.
  out.data = {{"diff", json::array({out.lines.back().second})}, {"blockers", json::array()}};
  return out;
}

EffectOutcome apple_submit(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const bool resubmit = input.declared.method == "owner.apple_resubmit";
  // A copy that serves the checks only; the update at the end goes to the app's own data.
  const json status =
      object_member(object_member(object_member(app, "reads"), "apple.status"), "data");
  const std::string build = build_text(input.args, "build");
  std::string version = text_or_empty(input.args, "version");
  // Without a version argument, the newest draft or rejected release is taken.
  json* release = newest_release(app, "ios", [&](const json& entry) {
    const std::string phase = text_or_empty(entry, "phase");
    const bool editable = phase == "draft" || phase == "rejected";
    return editable &&
           (version.empty() || version_compare(text_or_empty(entry, "version"), version) == 0);
  });
  for (const auto& sub : array_member(status, "subs")) {
    const std::string state = text_or_empty(object_member(sub, "attributes"), "state");
    if (state == "WAITING_FOR_REVIEW" || state == "IN_REVIEW") {
      out.blockers.push_back("a submission is " + state + ": nothing can be sent next to it");
    }
  }
  if (resubmit && array_member(status, "unresolved").empty()) {
    out.blockers.push_back("no submission came back from App Review");
  }
  if (release == nullptr) out.blockers.push_back("no editable App Store version");
  bool valid_build = false;
  // The "version" attribute of an uploaded build is compared with the build argument, not with the
  // app version. The build must also have finished processing as "VALID".
  for (const auto& entry : array_member(status, "builds")) {
    const json attributes = object_member(entry, "attributes");
    if (build_text(attributes, "version") == build &&
        text_member(attributes, "processingState") == "VALID") {
      valid_build = true;
    }
  }
  if (!valid_build) out.blockers.push_back("build " + build + " is not a valid uploaded build");
  // Shows the version of the release actually chosen, which the caller may not have named. If none
  // was found, the requested text stays in the lines.
  if (release != nullptr) version = text_or_empty(*release, "version");
  out.say("apple", "attach build " + build + " to version " + version);
  out.say("apple", resubmit ? "resubmit the submission back from App Review"
                            : "add the version to the open review submission and submit it");
  out.data = {{"diff", json::array({"version " + version + " -> App Review with build " + build})},
              {"blockers", out.blockers}};
  // An empty blocker list also proves that release is not null, since a missing one adds a blocker
  // above. The new phase "review" is not editable, so another submit cannot pick this release
  // again.
  if (input.apply && out.blockers.empty()) {
    (*release)["phase"] = "review";
    (*release)["state"] = "WAITING_FOR_REVIEW";
    (*release)["build"] = build;
    (*release)["date"] = util::utc_now_text();
    send_for_review(app["reads"]["apple.status"]["data"], resubmit, build);
  }
  return out;
}

EffectOutcome play_production(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::string code = build_text(input.args, "version_code");
  const std::string status = text_member(input.args, "status").value_or("completed");
  if (status != "completed" && status != "inProgress" && status != "draft") {
    out.error = "status: completed, inProgress or draft";
    return out;
  }
  const auto percent = number_member(input.args, "percent");
  // Both ends are excluded: 0 would reach nobody, and 100 is what "completed" stands for. With
  // another status the percent is ignored.
  if (status == "inProgress" && (!percent || *percent <= 0 || *percent >= 100)) {
    out.error = "a staged rollout needs a percent between 0 and 100";
    return out;
  }
  // The same versionCode must already be on a track other than production, and that entry supplies
  // the version.
  json* tested = newest_release(app, "android", [&](const json& entry) {
    return text_or_empty(entry, "build") == code && text_member(entry, "track") != "production";
  });
  if (tested == nullptr) {
    out.blockers.push_back("versionCode " + code + " is not on a testing track");
  }
  const std::string version = tested ? text_or_empty(*tested, "version") : "?";
  out.say("play",
          "production: versionCode " + code + " (" + version + ") as " + status +
              (percent && status == "inProgress" ? " to " + percent_text(*percent / 100.0) : ""));
  out.say("play", "with the What's new texts of every language");
  // The diff takes the first line only; the note on the What's new texts stays in the output.
  out.data = {{"diff", json::array({out.lines.front().second})}, {"blockers", out.blockers}};
  if (input.apply && out.blockers.empty()) {
    // Copied before the append, which may move the list's elements and leave tested dangling. The
    // tested entry stays on its own track.
    json release = *tested;
    release["track"] = "production";
    // A staged release starts in "review" too, with 10 percent stored as 0.1. play_rollout looks
    // only for "rollout" or "halted", so it does not find the release in this phase.
    release["phase"] = status == "draft" ? "draft" : "review";
    release["state"] = status;
    release["fraction"] = status == "inProgress" ? json(*percent / 100.0) : json(nullptr);
    release["date"] = util::utc_now_text();
    app["releases"].push_back(std::move(release));
  }
  return out;
}

}  // namespace fq::clisim
