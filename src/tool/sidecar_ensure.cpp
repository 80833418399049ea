/*
 * Hands out the running tool child held in a slot, or starts a new one when the slot is empty or
 * its child is no longer alive. A start goes in fixed steps: find the program, spawn it, attach
 * the reader to its pipes, then exchange the greeting. Only a child that greeted in the expected
 * protocol is put in the slot. Failures to find, spawn or greet the tool come out as ToolError,
 * which is logged once and passed on to the caller.
 */
#include "tool/sidecar_ensure.hpp"

#include <string>
#include <utility>

#include "config/app_config.hpp"
#include "logs/host_log.hpp"
#include "platform/caller.hpp"
#include "platform/child_process.hpp"
#include "platform/own_executable.hpp"
#include "tool/handshake.hpp"
#include "tool/reader.hpp"
#include "tool/tool_environment.hpp"
#include "tool/tool_error.hpp"
#include "tool/tool_events.hpp"
#include "util/json_member.hpp"
#include "util/random.hpp"

namespace fq::tool {
namespace {

using nlohmann::json;

constexpr std::string_view kBuildHint =
    " (build the tool beside the program: cmake --build build --target ferroquill)";

std::filesystem::path tool_beside_executable() {
  std::filesystem::path executable;
  try {
    executable = platform::own_executable();
  } catch (const platform::ShellError& error) {
    throw ToolError("sidecar missing: " + std::string(error.what()) + std::string(kBuildHint));
  }
  // Without a folder the bare name would be looked up in PATH: some other program.
  if (!executable.has_parent_path()) {
    throw ToolError("sidecar missing: the executable has no folder" + std::string(kBuildHint));
  }
  return executable.parent_path() / config::app_config().tool_name;
}

// A greeting without a readable version gives an empty text instead of an error, so it does not
// fail the start.
std::string server_version(const json& greeting) {
  if (!greeting.is_object()) return {};
  const auto server = greeting.find("server");
  if (server == greeting.end() || !server->is_object()) return {};
  const std::string* version = util::text_member(*server, "version");
  return version ? *version : std::string();
}

// The greeting fills in what the sidecar tells of itself. A tool that would not greet, or not
// in our protocol, is killed with everything it started: left running, every later command
// would start another one beside it.
void greet(Sidecar& sidecar, std::chrono::milliseconds limit) {
  try {
    const std::optional<json> greeting = sidecar_request_within(
        sidecar, kHelloMethod, hello_params("ferroquill-desktop", sidecar.secret()), std::nullopt,
        limit);
    // An empty result means the limit passed; the request was then only abandoned and the child
    // still runs, so the throw leads to the handler below that stops it.
    if (!greeting) throw ToolError("the ferroquill sidecar did not answer session.hello");
    const std::string protocol = greeting_protocol(*greeting);
    if (protocol != kProtocol) {
      throw ToolError("unsupported sidecar protocol '" + protocol + "'");
    }
    const auto methods = greeting->find("methods");
    sidecar.set_greeting(
        server_version(*greeting), protocol,
        methods != greeting->end() ? parse_method_list(*methods) : std::vector<MethodInfo>());
  } catch (const ToolError&) {
    sidecar_stop(sidecar);
    throw;
  }
}

std::shared_ptr<Sidecar> start_sidecar(const SidecarLaunch& launch,
                                       const std::filesystem::path& data_dir,
                                       const std::shared_ptr<platform::Shell>& shell) {
  platform::ChildCommand command;
  // A path given in the launch settings wins, and the folder of the executable is then not looked
  // up at all.
  command.program = launch.tool ? *launch.tool : tool_beside_executable();
  command.args = serve_arguments();
  command.env = tool_environment(data_dir);
  std::shared_ptr<platform::ChildProcess> child;
  try {
    child = platform::ChildProcess::start(command);
  } catch (const platform::ShellError& error) {
    throw ToolError("sidecar did not start: " + std::string(error.what()));
  }
  auto wire = std::make_shared<Wire>();
  // Must run before the greeting: the reader completes the pending requests, so without it the
  // hello would wait out its limit.
  start_sidecar_reader(shell, child, wire, launch.line_limit);
  confirm::HandshakeKey key{};
  // Filled before the sidecar is built, because the sidecar keeps its own copy and the greeting
  // sends that one. Each child gets a new key.
  util::fill_random(key);
  auto sidecar = std::make_shared<Sidecar>(std::move(child), std::move(wire), key,
                                           RequestLimits{launch.answer_limit, launch.read_limit});
  greet(*sidecar, launch.hello_limit);
  return sidecar;
}

}  // namespace

std::shared_ptr<Sidecar> sidecar_ensure(SidecarSlot& slot, const std::filesystem::path& data_dir,
                                        const std::shared_ptr<platform::Shell>& shell) {
  // Held until the return, so callers arriving during a start wait for it and then share its child
  // instead of starting a second one.
  auto current = slot.lock();
  if (*current && (*current)->alive()) return *current;
  try {
    std::shared_ptr<Sidecar> started = start_sidecar(slot.launch, data_dir, shell);
    logs::host_log("info", "sidecar started: ferroquill " + started->version() + " (" +
                               started->protocol() + ")");
    *current = started;
    // The page shows this child as running from now on, and must hear when it ends.
    if (shell) started->on_end([shell] { emit_sidecar_stopped(*shell); });
    return started;
  } catch (const ToolError& error) {
    logs::host_log("error", "sidecar did not start: " + error.message());
    // The slot was not touched, so the next call tries a fresh start.
    throw;
  }
}

}  // namespace fq::tool
