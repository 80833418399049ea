#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "output.hpp"

namespace fq::clisim {

// Where finished replies go. Normally straight out; with the reorder switch each reply is held
// until the next one is ready and then sent after it, so two requests in flight are answered in
// the opposite order. A held reply with no successor leaves after a short wait, so a lone
// request is never left without an answer.
class ReplyOrder {
 public:
  ReplyOrder(Output& output, bool reorder);
  ~ReplyOrder();
  ReplyOrder(const ReplyOrder&) = delete;
  ReplyOrder& operator=(const ReplyOrder&) = delete;

  void send(nlohmann::json reply);
  // Sends a held reply now.
  void flush();

  static constexpr std::chrono::milliseconds kHoldLimit{250};

 private:
  void release_late_replies();

  Output& output_;
  bool reorder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<nlohmann::json> held_;
  std::chrono::steady_clock::time_point held_until_;
  bool stopping_ = false;
  std::thread timer_;
};

}  // namespace fq::clisim
