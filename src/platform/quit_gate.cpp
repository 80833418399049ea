#include "platform/quit_gate.hpp"

#include <utility>

namespace fq::platform {

QuitGate::Next QuitGate::request(int code) {
  if (waiting_) return Next::wait;
  waiting_ = code;
  return Next::ask_page;
}

void QuitGate::answered(bool leave) {
  if (!leave) waiting_.reset();
}

std::optional<int> QuitGate::page_closed() {
  return std::exchange(waiting_, std::nullopt);
}

}  // namespace fq::platform
