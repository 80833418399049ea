/*
 * Writes messages as lines to a file descriptor, adding the faults that are switched on. The
 * public methods take mutex_ and then call write_line, which may cut the line into pieces, and
 * write_bytes, which brings the bytes out.
 */
#include "rpc/output.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <thread>

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

// Lines a host must pass over: not JSON, not an object, ids it never sent, other notifications.
constexpr std::array<std::string_view, 9> kMalformedLines = {
    R"({"jsonrpc":"2.0","id":1,"result":)",
    "not json at all {",
    "[1,2,3]",
    R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"stray parse error"}})",
    R"({"jsonrpc":"2.0","id":"1","result":{"stray":"text id"}})",
    R"({"jsonrpc":"2.0","id":-4,"result":{"stray":"negative id"}})",
    R"({"jsonrpc":"2.0","id":2.5,"result":{"stray":"fractional id"}})",
    R"({"jsonrpc":"2.0","method":"log","params":{"text":"a notification nobody asked for"}})",
    R"({"jsonrpc":"2.0","id":987654321,"result":{"stray":"unknown id"}})",
};

constexpr std::string_view kNoiseLine =
    "ferroquill: checking for updates... (plain text, not JSON)";

}  // namespace

// The message is serialised before locking, which keeps the lock short. Fault lines and reply go
// out under one lock, so they stay together.
void Output::reply(const nlohmann::json& message) {
  const std::string line = compact(message);
  const std::lock_guard lock(mutex_);
  if (switches_.malformed) {
    // Each reply takes the next two of the nine lines in a circle: the first reply gets entries 0
    // and 1, the fifth gets 8 and 0.
    write_line(kMalformedLines[fault_counter_ % kMalformedLines.size()]);
    write_line(kMalformedLines[(fault_counter_ + 1) % kMalformedLines.size()]);
    fault_counter_ += 2;
  }
  if (switches_.noise) write_line(kNoiseLine);
  write_line(line);
}

void Output::notify(const nlohmann::json& message) {
  const std::string line = compact(message);
  const std::lock_guard lock(mutex_);
  write_line(line);
}

void Output::text_line(std::string_view text) {
  const std::lock_guard lock(mutex_);
  write_line(text);
}

// The caller must hold mutex_; the pauses between pieces happen under it, so no other line can get
// into a split one.
void Output::write_line(std::string_view line) {
  std::string bytes(line);
  bytes += '\n';
  if (!switches_.split) {
    write_bytes(bytes);
    return;
  }
  // Three writes with pauses, so the reader sees the line arrive in pieces.
  const std::size_t third = bytes.size() / 3;
  // The last piece takes the remainder: 100 bytes are split into 33, 33 and 34.
  const std::array<std::string_view, 3> pieces = {std::string_view(bytes).substr(0, third),
                                                  std::string_view(bytes).substr(third, third),
                                                  std::string_view(bytes).substr(2 * third)};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    write_bytes(pieces[i]);
  }
}

// One write may accept only part of the bytes, so the loop goes on with the rest. An interrupted
// call is repeated; any other error sets broken_, after which output is dropped silently.
void Output::write_bytes(std::string_view bytes) {
  while (!bytes.empty() && !broken_) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      broken_ = true;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace fq::clisim
