#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "tool/sidecar.hpp"

namespace fq::tool {

inline constexpr std::chrono::milliseconds kHelloLimit = std::chrono::seconds(20);

// How sidecars are started: the program's defaults, which tests point elsewhere.
struct SidecarLaunch {
  // None: the configured tool in the folder of the program's own executable.
  std::optional<std::filesystem::path> tool;
  std::chrono::milliseconds hello_limit = kHelloLimit;
  // How long the status waits for the tool's own list of tools: a tool that stopped answering
  // must not keep the status from showing that it runs.
  std::chrono::milliseconds status_limit = std::chrono::seconds(2);
  // How long a request may go without its answer or a progress line of its own before the
  // tool counts as stuck and is stopped: well beyond the slowest real read.
  std::chrono::milliseconds answer_limit = std::chrono::seconds(120);
  // How long a read may take in all, progress or not: a tool that keeps reporting on a read
  // it never finishes is stuck too. Writes have no such limit: cutting one short would leave
  // its outcome unknown. Well beyond the slowest real read of one app.
  std::chrono::milliseconds read_limit = std::chrono::minutes(5);
  // The longest output line the tool may send, with room to spare over the largest answer.
  std::size_t line_limit = std::size_t{64} * 1024 * 1024;
};

// At most one shared sidecar, behind a lock that a start holds through the greeting: callers
// that come while a start runs wait for it and share its child. Empty until a start succeeds;
// a dead sidecar stays until the next start replaces it.
class SidecarSlot {
 public:
  class Guard {
   public:
    std::shared_ptr<Sidecar>& operator*() const { return *sidecar_; }
    std::shared_ptr<Sidecar>* operator->() const { return sidecar_; }

   private:
    friend class SidecarSlot;
    Guard(std::unique_lock<std::mutex> lock, std::shared_ptr<Sidecar>& sidecar)
        : lock_(std::move(lock)), sidecar_(&sidecar) {}
    std::unique_lock<std::mutex> lock_;
    std::shared_ptr<Sidecar>* sidecar_;
  };

  Guard lock() { return Guard(std::unique_lock(mutex_), sidecar_); }
  // None while a start holds the slot: for the exit, which must not wait for a greeting.
  std::optional<Guard> try_lock() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return std::nullopt;
    return Guard(std::move(lock), sidecar_);
  }

  // Set before the first start.
  SidecarLaunch launch;

 private:
  std::mutex mutex_;
  std::shared_ptr<Sidecar> sidecar_;
};

}  // namespace fq::tool
