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
  if (leave) return;
  quit_.reset();
  settle(false);
}

std::optional<int> QuitGate::page_closed() {
  const auto code = std::exchange(quit_, std::nullopt);
  settle(!code);
  return code;
}

void QuitGate::settle(bool restart) {
  for (const auto& answer : std::exchange(restarts_, {})) answer(restart);
}

}  // namespace fq::platform
