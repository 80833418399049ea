/*
 * Plans and applies the life of a test in the app's stored test list: created without dates,
 * started once, stopped for good. Creating appends an entry, while starting and stopping look one
 * up by the "experiment" argument and change it in place. Whether a test may move on is read from
 * its state and its two dates, so those fields must be written together. Blockers are gathered
 * before the apply check, so a blocked call still returns its line and diff but does not create,
 * start or stop a test.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "methods/counted.hpp"
#include "methods/write_effects.hpp"
#include "rpc/json_access.hpp"
#include "util/time_text.hpp"

namespace fq::clisim {
namespace {

constexpr std::size_t kMaxVariants = 3;
constexpr std::int64_t kDefaultTraffic = 30;

// Cuts the UTC time text to its first ten characters, the length of a YYYY-MM-DD date.
std::string today() {
  return util::utc_now_text().substr(0, 10);
}

// The stored test list is what "apple.ppo_status" answers, so every change shows in the next read.
json& stored_tests(json& app) {
  json& data = app["reads"]["apple.ppo_status"]["data"];
  if (!data.is_object()) data = json::object();
  if (!data["tests"].is_array()) data["tests"] = json::array();
  return data["tests"];
}

// Splits the comma list, trims spaces around each piece and drops blank pieces: " a, b c,," gives
// "a" and "b c". Spaces inside a piece and repeated ids stay.
std::vector<std::string> variant_ids(const json& args) {
  std::vector<std::string> ids;
  const std::string text = text_or_empty(args, "variants");
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without the min, a last piece with no comma after it would give npos, and npos + 1 wraps to
    // 0, so the loop would start over for ever. For "a" the comma becomes 1 and start 2, which
    // ends the loop.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, comma - start);
    const std::size_t first = piece.find_first_not_of(' ');
    if (first != std::string::npos)
      ids.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
    start = comma + 1;
  }
  return ids;
}

bool has_ended(const json& test) {
  const std::string state = text_or_empty(test, "state");
  return state == "COMPLETED" || state == "STOPPED";
}

// Needs both the dates and the state: a start date alone is not enough once an end date or an end
// state is there.
bool is_running(const json& test) {
  return text_member(test, "startDate").has_value() && !text_member(test, "endDate").has_value() &&
         !has_ended(test);
}

// The named test of the stored list, or nullptr with the error set.
json* named_test(const EffectInput& input, json& app, EffectOutcome& out) {
  // The pointer returned leads into the stored list, so writes through it change the store, and it
  // must not be kept across an append. The first test with the name wins.
  if (!in_store(input, app, out)) return nullptr;
  const std::string name = text_or_empty(input.args, "experiment");
  for (auto& test : stored_tests(app)) {
    if (text_member(test, "name") == name) return &test;
  }
  out.error = "no Product Page Optimization test named \"" + name + "\"";
  return nullptr;
}

}  // namespace

EffectOutcome create_ppo_test(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  if (!in_store(input, app, out)) return out;
  const std::vector<std::string> ids = variant_ids(input.args);
  const std::int64_t traffic = integer_member(input.args, "traffic").value_or(kDefaultTraffic);
  if (ids.empty()) out.blockers.emplace_back("choose at least one screenshot variant");
  if (ids.size() > kMaxVariants) out.blockers.emplace_back("a test takes at most 3 variants");
  if (traffic < 1 || traffic > 100) out.blockers.emplace_back("traffic must be 1 to 100 %");
  // Numbered from the list length: with two tests stored, the new one is "Test 3".
  const std::string name = "Test " + std::to_string(stored_tests(app).size() + 1);
  json treatments = json::array();
  for (const auto& id : ids) treatments.push_back({{"name", id}, {"locales", 0}});
  out.say("apple", "create \"" + name + "\" with " +
                       counted(static_cast<std::int64_t>(ids.size()), "treatment", "treatments") +
                       " at " + std::to_string(traffic) + " % of the traffic (not started)");
  out.data = {{"diff", json::array({"+ " + name})}, {"blockers", out.blockers}};
  if (!input.apply || !out.blockers.empty()) return out;
  json& tests = stored_tests(app);
  // The size is read before the append, so the id gets the same number as the name, such as
  // "ppo-3" for "Test 3".
  tests.push_back({{"id", "ppo-" + std::to_string(tests.size() + 1)},
                   {"name", name},
                   {"state", "PREPARE_FOR_SUBMISSION"},
                   {"trafficProportion", traffic},
                   {"startDate", nullptr},
                   {"endDate", nullptr},
                   {"treatments", treatments}});
  return out;
}

EffectOutcome start_ppo_test(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  json* test = named_test(input, app, out);
  if (test == nullptr) return out;
  const std::string name = text_or_empty(*test, "name");
  // At most one of these two blockers applies, because is_running is false for a test that has
  // ended.
  if (has_ended(*test))
    out.blockers.push_back(name + " has ended: a stopped test cannot be restarted");
  if (is_running(*test)) out.blockers.push_back(name + " runs already");
  out.say("apple", "start \"" + name + "\": visitors see its treatments");
  out.data = {{"diff", json::array({name + ": not started -> running"})},
              {"blockers", out.blockers}};
  // A start date with a null end date is what makes is_running true for the test from here on.
  if (!input.apply || !out.blockers.empty()) return out;
  (*test)["state"] = "ACCEPTED";
  (*test)["startDate"] = today();
  (*test)["endDate"] = nullptr;
  return out;
}

EffectOutcome stop_ppo_test(const EffectInput& input, nlohmann::json& app) {
  EffectOutcome out;
  json* test = named_test(input, app, out);
  if (test == nullptr) return out;
  const std::string name = text_or_empty(*test, "name");
  // This one check covers a test that never started as well as one that has ended.
  if (!is_running(*test)) out.blockers.push_back(name + " is not running");
  out.say("apple", "stop \"" + name + "\" (it cannot be restarted)");
  out.data = {{"diff", json::array({name + ": running -> stopped"})}, {"blockers", out.blockers}};
  // The "STOPPED" state makes has_ended true, and that is what blocks a later start.
  if (!input.apply || !out.blockers.empty()) return out;
  (*test)["state"] = "STOPPED";
  (*test)["endDate"] = today();
  return out;
}

}  // namespace fq::clisim
