#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "methods/method_catalog.hpp"
#include "rpc/request.hpp"

namespace fq::clisim {

// The exit code of a run that stopped to wait for the owner's decision.
inline constexpr int kWaitsForOwner = 3;

// A run that stops with a failed tool result ("ok": false, the error and the exit code), the
// way the command-line tool reports a store or folder problem: not a JSON-RPC error.
class ToolFailure : public std::runtime_error {
 public:
  explicit ToolFailure(const std::string& error, int exit_code = 1)
      : std::runtime_error(error), exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

// One run of a method: it collects the output lines (time-stamped, with a bracketed tag), sends
// each as a progress line while it runs, paces network methods, and builds the tool result.
class ToolRun {
 public:
  ToolRun(Request& request, const MethodDeclaration& declared,
          std::chrono::milliseconds network_step);

  Request& request() { return request_; }
  const MethodDeclaration& declared() const { return spec_; }

  // The command line the tool ran or would run; starts as the method's own words.
  void set_command(std::string command) { command_ = std::move(command); }
  const std::string& command() const { return command_; }

  // One output line "HH:MM:SS [tag] text"; throws RequestCancelled when the request was
  // cancelled.
  void say(std::string_view tag, std::string_view text);
  // A progress notification without an output line (portfolio counts).
  void count(std::size_t n, std::size_t total);

  // A member the result carries beside the usual ones ("apps", "tools", "quota", ...).
  void put(const std::string& key, nlohmann::json value) { extra_[key] = std::move(value); }

  // The result of a run that did its work: "ok" true, "outcome" "ok" for exit code 0 and
  // "findings" for 1. `data` null leaves "data" out.
  nlohmann::json succeeded(nlohmann::json data, int exit_code = 0);
  // The result of a run that failed: "ok" false, "outcome" "failed", "error".
  nlohmann::json failed(const std::string& error, int exit_code);
  // The result of a run the tool stopped to wait for the owner's decision: "ok" false,
  // "outcome" "declined", exit code 3, and what it found so far as "data".
  nlohmann::json declined(nlohmann::json data);

 private:
  nlohmann::json result(bool ok, int exit_code, std::string_view outcome);

  Request& request_;
  const MethodDeclaration& spec_;
  std::chrono::milliseconds step_;
  std::string command_;
  std::vector<std::string> lines_;
  nlohmann::json extra_ = nlohmann::json::object();
};

// "ferroquill apple testflight-status --days 30": the method's words, then the arguments.
std::string command_line(std::string_view method, const nlohmann::json& args);

}  // namespace fq::clisim
