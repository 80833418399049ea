#include "platform/quit_gate.hpp"

#include <utility>

namespace fq::platform {

QuitGate::Next QuitGate::request(int code) {
  const bool joins = asking();
  if (!quit_) quit_ = code;
  return joins ? Next::wait : Next::ask_page;
}

QuitGate::Next QuitGate::request_restart(RestartAnswer answer) {
  const bool joins = asking();
  restarts_.push_back(std::move(answer));
  return joins ? Next::wait : Next::ask_page;
}

void QuitGate::answered(bool leave) {
  question_open_ = false;
  if (leave) return;
  quit_.reset();
  settle(false);
}

std::optional<int> QuitGate::page_closed() {
  const auto code = std::exchange(quit_, std::nullopt);
  settle(!code);
  return code;
}

std::optional<unsigned> QuitGate::view_closing() {
  if (!asking() || round_trip_) return std::nullopt;
  round_trip_ = ++last_ticket_;
  return round_trip_;
}

void QuitGate::question_shown() {
  question_open_ = true;
}

std::optional<int> QuitGate::page_answered(unsigned ticket) {
  if (round_trip_ != ticket) return std::nullopt;
  round_trip_.reset();
  if (question_open_ || !asking()) return std::nullopt;
  return page_closed();
}

void QuitGate::settle(bool restart) {
  round_trip_.reset();
  for (const auto& answer : std::exchange(restarts_, {})) answer(restart);
}

}  // namespace fq::platform
