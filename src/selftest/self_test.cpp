#include "selftest/self_test.hpp"

#include <future>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "config/app_config.hpp"
#include "config/app_identity.hpp"
#include "platform/caller.hpp"
#include "platform/child_process.hpp"
#include "platform/own_executable.hpp"
#include "platform/system_info.hpp"
#include "tool/handshake.hpp"
#include "util/json_depth.hpp"
#include "util/random.hpp"
#include "util/utf8.hpp"

namespace fq::selftest {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Why the self-test failed, as printed after "self-test failed: ".
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::filesystem::path tool_beside_executable() {
  std::filesystem::path executable;
  try {
    executable = platform::own_executable();
  } catch (const platform::ShellError& error) {
    throw Failure("current_exe: " + std::string(error.what()));
  }
  if (!executable.has_parent_path()) throw Failure("the executable has no folder");
  return executable.parent_path() / config::app_config().tool_name;
}

bool is_hello_reply(const json& message) {
  if (!message.is_object()) return false;
  const auto id = message.find("id");
  return id != message.end() && id->is_number_integer() && id->get<std::int64_t>() == 1;
}

// The tool may print progress notifications and other lines before its answer: the first
// object with the id 1 is the answer. None when the output ends (or cannot be read) first.
void read_hello_reply(std::shared_ptr<platform::ChildProcess> child,
                      std::promise<std::optional<json>> answer) {
  try {
    while (const std::optional<std::string> line = child->output().read_line()) {
      if (!util::is_valid_utf8(*line)) break;
      json message = util::parse_json_or_discarded(*line);
      if (is_hello_reply(message)) {
        answer.set_value(std::move(message));
        return;
      }
    }
  } catch (const platform::ShellError&) {
    // A pipe that cannot be read is an answer that never comes.
  }
  answer.set_value(std::nullopt);
}

json sidecar_version(const json& result) {
  if (!result.is_object()) return nullptr;
  const auto server = result.find("server");
  if (server == result.end() || !server->is_object()) return nullptr;
  const auto version = server->find("version");
  return version != server->end() ? *version : json();
}

json check_greeting(const json& answer, Clock::time_point started) {
  if (const auto error = answer.find("error"); error != answer.end()) {
    throw Failure("session.hello failed: " + error->dump());
  }
  const auto found = answer.find("result");
  const json result = found != answer.end() ? *found : json();
  const std::string protocol = tool::greeting_protocol(result);
  if (protocol != tool::kProtocol) {
    throw Failure("unsupported sidecar protocol '" + protocol + "'");
  }
  const auto methods = result.find("methods");
  if (methods == result.end() || !methods->is_array() || methods->empty()) {
    throw Failure("the sidecar announced no methods");
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
  return {{"app", config::kVersion},
          {"arch", platform::machine_architecture()},
          {"methods", methods->size()},
          {"ms", static_cast<std::uint64_t>(ms)},
          {"ok", true},
          {"os", platform::kOsName},
          {"protocol", tool::kProtocol},
          {"sidecar", sidecar_version(result)}};
}

json greet_tool(const SelfTestSetup& setup) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(setup.tool, error)) {
    throw Failure("no sidecar next to the executable (" + setup.tool.filename().string() + ")");
  }
  const Clock::time_point started = Clock::now();
  platform::ChildCommand command;
  command.program = setup.tool;
  command.args = tool::serve_arguments();
  std::shared_ptr<platform::ChildProcess> child;
  try {
    child = platform::ChildProcess::start(command);
  } catch (const platform::ShellError& failure) {
    throw Failure("sidecar did not start: " + std::string(failure.what()));
  }

  confirm::HandshakeKey key{};
  util::fill_random(key);
  const json request = {{"id", 1},
                        {"jsonrpc", "2.0"},
                        {"method", tool::kHelloMethod},
                        {"params", tool::hello_params("ferroquill-desktop-self-test", key)}};

  // Standard error is not ours to read, but a tool that fills the pipe must not stall on it.
  std::thread([child] {
    try {
      while (child->error_output().read_chunk()) {
      }
    } catch (const platform::ShellError&) {
      // Nothing more to drain.
    }
  }).detach();

  std::promise<std::optional<json>> answer_channel;
  std::future<std::optional<json>> answer = answer_channel.get_future();
  // Never joined: it ends by itself at the end of the output, once the tool has been killed.
  std::thread(read_hello_reply, child, std::move(answer_channel)).detach();

  const util::ErrorText write_error = child->write_line(request.dump());
  std::optional<json> reply;
  if (answer.wait_for(setup.answer_limit) == std::future_status::ready) reply = answer.get();

  // The tool is always killed, also after a good answer: it is never asked to end by itself.
  child->close_input();
  (void)child->kill();
  try {
    child->wait();
  } catch (const platform::ShellError&) {
    // It is gone either way.
  }

  if (write_error) throw Failure("sidecar stdin: " + *write_error);
  if (!reply) {
    throw Failure(
        "no answer to session.hello within " +
        std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(setup.answer_limit).count()) +
        " s");
  }
  return check_greeting(*reply, started);
}

int fail(std::ostream& err, const Failure& failure) {
  err << "self-test failed: " << failure.what() << '\n' << std::flush;
  return 1;
}

}  // namespace

int run_self_test(const SelfTestSetup& setup, std::ostream& out, std::ostream& err) {
  try {
    const json report = greet_tool(setup);
    out << report.dump() << '\n' << std::flush;
    return 0;
  } catch (const Failure& failure) {
    return fail(err, failure);
  }
}

int run_self_test() {
  try {
    return run_self_test({tool_beside_executable()}, std::cout, std::cerr);
  } catch (const Failure& failure) {
    return fail(std::cerr, failure);
  }
}

}  // namespace fq::selftest
