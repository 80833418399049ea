/*
 * Reads newline-ended JSON messages from one descriptor and turns each request into a reply. The
 * reader thread checks the message, answers the handshake itself and queues other requests on the
 * pool, where run_request turns what answer returns or throws into a reply. The session's verifier
 * doubles as the sign that the handshake succeeded. It is set on the reader thread before any
 * request is submitted, so workers read it without a lock.
 */
#include "rpc/server.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

#include "methods/big_answers.hpp"
#include "methods/handlers.hpp"
#include "rpc/json_access.hpp"
#include "rpc/key_wrappings.hpp"
#include "rpc/rpc.hpp"

namespace fq::clisim {
namespace {

constexpr int kCrashExitCode = 70;

// Ends the process at once, as a crashing tool would: no reply, no clean-up.
[[noreturn]] void crash() {
  std::_Exit(kCrashExitCode);
}

// A tool that stopped (a debugger, SIGSTOP, a dead lock): it reads nothing more, so its input
// pipe fills, and answers nothing, until it is killed.
[[noreturn]] void hang() {
  // The system call returns once a signal handler has run, so the loop goes back to sleep.
  for (;;) ::pause();
}

// What a careless tool repeats of the call's keys: the parameter as it came, or each key in
// other wrappings ("rewrapped").
json echoed_keys(const json& credentials, const std::string& mode) {
  return mode == "rewrapped" ? json(key_wrappings(credentials)) : credentials;
}

// The call's keys on stderr (each text as it is, line by line, then the whole parameter as
// JSON) and in a progress line; "error" mode then fails the call with them.
void echo_credentials(Request& request, const json& credentials, const std::string& mode) {
  const json keys = echoed_keys(credentials, mode);
  std::string echoed = "ferroquill: signing in with\n";
  for (const auto& [name, text] : keys.items()) {
    // Members that are not text get no line of their own here; they still appear in the JSON dump
    // below.
    if (text.is_string()) echoed += text.get<std::string>() + "\n";
  }
  echoed += "ferroquill: credentials " + keys.dump() + "\n";
  (void)!::write(STDERR_FILENO, echoed.data(), echoed.size());
  request.progress({{"line", "signing in with " + keys.dump()}, {"keys", keys}});
  if (mode == "error") {
    throw rpc::Error(rpc::kInternalError, "sign-in refused for " + credentials.dump(),
                     {{"credentials", credentials}});
  }
}

// A fractional number such as 1.5, null or an object is refused as an id.
bool valid_id(const json& id) {
  return id.is_string() || id.is_number_integer();
}

}  // namespace

// The pool starts its threads inside this list, so the members that run_request uses are
// initialised before it.
Server::Server(Tool& tool, Output& output, int input_fd)
    : tool_(tool),
      output_(output),
      input_fd_(input_fd),
      replies_(output, tool.switches.reorder),
      pool_(kWorkers, [this](Request& request) { run_request(request); }) {}

int Server::run() {
  std::string buffer;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(input_fd_, chunk, sizeof chunk);
    // A signal that interrupts the read is no end of input; zero bytes or another error is.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(got));
    std::size_t start = 0;
    // One read may bring several lines or part of one. With "a\nb\nc" in the buffer, start goes 0,
    // 2, 4: "a" and "b" are handled, and the erase below leaves "c" for the next read to complete.
    // Erasing waits until after the loop because the views handed to handle_line point into the
    // buffer.
    for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
      handle_line(std::string_view(buffer).substr(start, end - start));
      // The verifier is set by a successful hello, so the tool still answers the handshake before
      // it stops.
      if (tool_.switches.stuck && tool_.session.verifier) hang();
    }
    buffer.erase(0, start);
  }
  // The workers are joined first, so no reply can arrive after the flush and stay held back.
  pool_.finish();
  replies_.flush();
  return 0;
}

void Server::handle_line(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Blank lines are dropped before the count and take no arrival number.
  if (line.find_first_not_of(" \t") == std::string_view::npos) return;
  const std::uint64_t arrival = ++arrivals_;
  // With exceptions turned off, bad input gives a discarded value instead of a throw.
  const json message = json::parse(line, nullptr, false);
  if (message.is_discarded()) {
    replies_.send(rpc::error_reply(nullptr, rpc::kParseError, "parse error: not JSON"), arrival);
    return;
  }
  const auto method = text_member(message, "method");
  const json* id = member(message, "id");
  if (!message.is_object() || !method || (id != nullptr && !valid_id(*id))) {
    replies_.send(rpc::error_reply(nullptr, rpc::kInvalidRequest,
                                   "invalid request: an object with a method and an integer or "
                                   "text id"),
                  arrival);
    return;
  }
  const json params = message.contains("params") ? message["params"] : json::object();
  // A message without an id gets no reply, whatever its method; even a session.hello sent this way
  // opens no session.
  if (id == nullptr) {
    if (*method == "$/cancelRequest") {
      // Runs on the reader thread, so a cancel takes effect even when all the workers are busy.
      if (const json* cancelled = member(params, "id")) pool_.cancel(*cancelled);
    }
    return;  // other notifications need nothing
  }
  if (*method == "session.hello") {
    handle_hello(*id, params);
  } else if (!tool_.session.verifier) {
    replies_.send(rpc::error_reply(*id, rpc::kNoSession, "session.hello comes first"), arrival);
  } else {
    pool_.submit(std::make_shared<Request>(*id, *method, params, arrival, output_));
  }
}

void Server::handle_hello(const json& id, const json& params) {
  const Switches& switches = tool_.switches;
  if (switches.crash_on == "session.hello") crash();
  // This sleeps on the reader thread, so the lines after the hello wait unread as well.
  if (switches.hello_delay.count() > 0) std::this_thread::sleep_for(switches.hello_delay);
  // Leaves before the verifier is set, so later requests get the kNoSession error.
  if (switches.hello == HelloMode::silent) return;
  // Refusing a second hello also keeps the verifier from being replaced while workers may be using
  // it.
  if (tool_.session.verifier) {
    output_.reply(rpc::error_reply(id, rpc::kInvalidRequest, "session.hello was already answered"));
    return;
  }
  // A bad secret leaves the session unopened, so the host may send another hello.
  const auto key = confirm::handshake_key_from_hex(text_or_empty(params, "secret"));
  if (!key) {
    output_.reply(rpc::error_reply(id, rpc::kInvalidParams,
                                   "session.hello: secret must be 64 lower-case hex digits"));
    return;
  }
  tool_.session.verifier = std::make_unique<confirm::TokenVerifier>(*key);
  tool_.session.client = text_or_empty(object_member(params, "client"), "name");

  json result = {{"protocol", kProtocol},
                 {"server", {{"name", "ferroquill"}, {"version", kToolVersion}}},
                 {"methods", tool_.catalog.announced()}};
  // The faults change the reply alone; the session is already open, so later requests are
  // accepted.
  if (switches.hello == HelloMode::wrong_protocol) result["protocol"] = "ferroquill-desktop/0";
  if (switches.hello == HelloMode::no_protocol) result.erase("protocol");
  if (switches.hello == HelloMode::no_methods) result["methods"] = json::array();
  // Straight out, past the reorder switch: the handshake has nothing to overtake.
  output_.reply(rpc::result_reply(id, std::move(result)));
}

// Turns each expected outcome into one reply, tagged with the request's arrival number.
// RequestCancelled has its own handler because it does not derive from std::exception, and
// rpc::Error has to come before std::exception, its base, or its code and data would be lost. An
// exception that escaped here would end the process, as this runs on a pool thread.
void Server::run_request(Request& request) {
  json reply;
  try {
    reply = rpc::result_reply(request.id(), answer(request));
  } catch (const RequestCancelled&) {
    reply = rpc::error_reply(request.id(), rpc::kCancelled, rpc::kCancelledMessage);
  } catch (const rpc::Error& error) {
    reply = rpc::error_reply(request.id(), error.code(), error.what(), error.data());
  } catch (const std::exception& error) {
    reply = rpc::error_reply(request.id(), rpc::kInternalError,
                             std::string("internal error: ") + error.what());
  }
  replies_.send(std::move(reply), request.arrival());
}

json Server::answer(Request& request) {
  const Switches& switches = tool_.switches;
  // The delay precedes the checks below, so an unknown method is answered late too, and a cancel
  // cuts the wait short.
  if (switches.reply_delay.count() > 0) request.pause(switches.reply_delay);
  // Catches a request cancelled while it was queued when no delay is set.
  request.checkpoint();
  if (switches.crash_on == "any" || switches.crash_on == request.method()) {
    request.progress({{"line", "crashing on purpose (FERROQUILL_SIM_CRASH)"}});
    crash();
  }
  const MethodDeclaration* declared = tool_.catalog.find(request.method());
  if (declared == nullptr) {
    throw rpc::Error(rpc::kMethodNotFound, "unknown method: " + request.method());
  }
  const Handler handler = handler_for(*declared);
  if (handler == nullptr) {
    throw rpc::Error(rpc::kInvalidRequest, request.method() + " is answered once, at the start");
  }
  if (!request.params().is_object()) {
    throw rpc::Error(rpc::kInvalidParams, "params must be an object");
  }
  const json credentials = object_member(request.params(), "credentials");
  const bool echo = !switches.echo_credentials.empty() && !credentials.empty();
  // In "error" mode this throws, so the handler does not run.
  if (echo) echo_credentials(request, credentials, switches.echo_credentials);
  ToolRun run(request, *declared, switches.step);
  Call call{request, *declared, run, tool_};
  json result;
  try {
    result = handler(call);
  } catch (const ToolFailure& failure) {
    // A failed run is returned as an ordinary result, not a JSON-RPC error, and skips the echo and
    // the growing below.
    return run.failed(failure.what(), failure.exit_code());
  }
  // An answer that is not an object has no place for the extra member and goes out without it.
  if (echo && result.is_object())
    result["echo"] = echoed_keys(credentials, switches.echo_credentials);
  grow_answer(result, *declared, switches);
  return result;
}

}  // namespace fq::clisim
