#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "util/random.hpp"

extern char** environ;

namespace fq::testing {

// The real stand-in tool (`ferroquill serve --stdio`) as a child process with piped stdin,
// stdout and stderr, for tests that talk to it line by line. Variables of the test switches the
// test runner may carry are dropped; the progress pace is 0 unless a test sets it.
class ToolProcess {
 public:
  using Json = nlohmann::json;
  using Clock = std::chrono::steady_clock;
  // How long a wait for the tool's output lasts before the tool counts as hung: a sanitizer build
  // of the tool on a busy machine may take many seconds to start.
  static constexpr std::chrono::milliseconds kWait{60000};

  using Variable = std::pair<const std::string, std::string>;

  explicit ToolProcess(std::initializer_list<Variable> variables = {}) {
    std::map<std::string, std::string> env(variables);
    env.try_emplace("FERROQUILL_SIM_STEP_MS", "0");
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::strncmp(*entry, "FERROQUILL_SIM_", 15) != 0) entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe2 failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::string program = FQ_TOOL_PATH;
    std::string serve = "serve";
    std::string stdio = "--stdio";
    char* argv[] = {program.data(), serve.data(), stdio.data(), nullptr};
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
    if (spawned != 0) throw std::runtime_error("posix_spawn failed: " + std::to_string(spawned));
  }

  ~ToolProcess() {
    if (pid_ > 0 && !exit_status_) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    for (int fd : {stdin_, stdout_, stderr_}) {
      if (fd >= 0) ::close(fd);
    }
  }

  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  void send_text(const std::string& line) {
    const std::string bytes = line + "\n";
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = ::write(stdin_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0) throw std::runtime_error("write to the tool failed");
      done += static_cast<std::size_t>(wrote);
    }
  }

  // Sends a request and returns its id.
  long request(const std::string& method, Json params = Json::object()) {
    const long id = next_id_++;
    send_text(Json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}}.dump());
    return id;
  }

  void notify(const std::string& method, Json params) {
    send_text(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump());
  }

  // "session.hello" with a fresh key, which the test keeps for its confirm tokens.
  Json hello(const std::string& client = "fq_tests") {
    util::fill_random(key);
    const long id = request("session.hello", {{"client", {{"name", client}, {"version", "0.8.77"}}},
                                              {"secret", util::to_hex(key)}});
    return reply(id);
  }

  void close_stdin() {
    ::close(stdin_);
    stdin_ = -1;
  }

  // The next stdout line, or nothing when the time runs out or the output ended.
  std::optional<std::string> next_line(std::chrono::milliseconds wait = kWait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
      const std::size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{stdout_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      const ssize_t got = ::read(stdout_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // The next stdout line that is a JSON object; other lines are kept in `skipped`.
  std::optional<Json> next_message(std::chrono::milliseconds wait = kWait) {
    const auto deadline = Clock::now() + wait;
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      auto line = next_line(left);
      if (!line) return std::nullopt;
      Json message = Json::parse(*line, nullptr, false);
      if (message.is_object()) return message;
      skipped.push_back(*line);
    }
  }

  // The reply to request `id`; progress notifications on the way are kept in `progress`, other
  // replies in `other_replies`. Throws when none comes in time.
  Json reply(long id, std::chrono::milliseconds wait = kWait) {
    const auto deadline = Clock::now() + wait;
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      auto message = next_message(left);
      if (!message) throw std::runtime_error("no reply to request " + std::to_string(id));
      if (message->value("method", "") == "progress") {
        progress.push_back((*message)["params"]);
      } else if (message->contains("id") && (*message)["id"] == id) {
        return *message;
      } else {
        other_replies.push_back(*message);
      }
    }
  }

  // The result of request `id`, which must not be an error.
  Json result(long id) {
    Json message = reply(id);
    if (!message.contains("result")) throw std::runtime_error("error reply: " + message.dump());
    return message["result"];
  }

  Json call(const std::string& method, Json params = Json::object()) {
    return result(request(method, std::move(params)));
  }

  // The exit status once the process ended (its exit code, or 128 + signal), or nothing.
  std::optional<int> wait_exit(std::chrono::milliseconds wait = kWait) {
    const auto deadline = Clock::now() + wait;
    while (!exit_status_) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (Clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exit_status_;
  }

  // Everything the tool wrote to stderr; call after it ended.
  std::string stderr_text() {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(stderr_, chunk, sizeof chunk)) > 0;) {
      text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
  }

  std::array<std::uint8_t, 32> key{};
  std::vector<Json> progress;
  std::vector<Json> other_replies;
  std::vector<std::string> skipped;

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  long next_id_ = 1;
  std::string buffer_;
  std::optional<int> exit_status_;
};

}  // namespace fq::testing
