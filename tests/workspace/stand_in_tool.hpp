#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands/command_error.hpp"
#include "platform/child_process.hpp"
#include "util/random.hpp"

namespace fq::testing {

// The stand-in command-line tool behind the program's tool-call seam, spoken to directly over
// its line protocol: greeted once, then one request at a time, progress lines skipped. Enough
// for the account commands; the program's own sidecar bridge does the rest.
class StandInTool {
 public:
  StandInTool() {
    child_ = platform::ChildProcess::start(
        {FQ_TOOL_PATH, {"serve", "--stdio"}, std::nullopt, {{"FERROQUILL_SIM_STEP_MS", "0"}}});
    std::array<std::uint8_t, 32> secret{};
    util::fill_random(secret);
    request("session.hello",
            {{"client", {{"name", "ferroquill-desktop"}, {"version", "0.8.77"}}},
             {"secret", util::to_hex(secret)}},
            std::nullopt);
  }
  ~StandInTool() {
    child_->close_input();
    child_->wait();
  }
  StandInTool(const StandInTool&) = delete;
  StandInTool& operator=(const StandInTool&) = delete;

  nlohmann::json request(const std::string& method, const nlohmann::json& params,
                         const std::optional<std::string>&) {
    const std::scoped_lock lock(mutex_);
    const long id = next_id_++;
    const nlohmann::json line = {
        {"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
    if (auto error = child_->write_line(line.dump())) throw commands::CommandError(*error);
    while (auto text = child_->output().read_line()) {
      const nlohmann::json message = nlohmann::json::parse(*text, nullptr, false);
      if (!message.is_object() || message.value("id", nlohmann::json()) != id) continue;
      if (const auto error = message.find("error"); error != message.end()) {
        throw commands::CommandError(error->value("message", "error"), error->value("code", -32603),
                                     error->value("data", nlohmann::json()));
      }
      return message.value("result", nlohmann::json());
    }
    throw commands::CommandError("the ferroquill sidecar stopped");
  }

 private:
  std::mutex mutex_;
  std::unique_ptr<platform::ChildProcess> child_;
  long next_id_ = 1;
};

}  // namespace fq::testing
