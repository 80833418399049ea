#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "rpc/output.hpp"

namespace fq::clisim {

// Where finished replies go. Normally straight out; with the reorder switch replies leave in
// pairs, the later request's reply first, so two requests in flight are always answered in the
// opposite order of their arrival, however their work finished. A held reply with no partner
// leaves after a short wait, so a lone request is never left without an answer.
class ReplyOrder {
 public:
  ReplyOrder(Output& output, bool reorder);
  ~ReplyOrder();
  ReplyOrder(const ReplyOrder&) = delete;
  ReplyOrder& operator=(const ReplyOrder&) = delete;

  // `arrival` orders the requests: a larger number came later.
  void send(nlohmann::json reply, std::uint64_t arrival);
  // Sends a held reply now.
  void flush();

  static constexpr std::chrono::milliseconds kHoldLimit{250};

 private:
  void release_late_replies();

  Output& output_;
  bool reorder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  struct Held {
    nlohmann::json reply;
    std::uint64_t arrival;
  };
  std::optional<Held> held_;
  std::chrono::steady_clock::time_point held_until_;
  bool stopping_ = false;
  std::thread timer_;
};

}  // namespace fq::clisim
