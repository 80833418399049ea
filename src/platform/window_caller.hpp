#pragma once

#include <string>

#include "platform/caller.hpp"
#include "platform/shell.hpp"

namespace fq::platform {

// The calling window as both backends hand it to commands: its label and the shell's live record
// of what its web view shows. Safe to keep and read on any thread while the shell lives.
class WindowCaller : public Caller {
 public:
  WindowCaller(const Shell& shell, std::string label) : shell_(shell), label_(std::move(label)) {}

  std::string label() const override { return label_; }
  std::string current_url() const override { return shell_.window_url(label_); }

 private:
  const Shell& shell_;
  std::string label_;
};

}  // namespace fq::platform
