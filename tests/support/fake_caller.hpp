#pragma once

#include <optional>
#include <string>

#include "platform/caller.hpp"

namespace fq::testing {

// A window with a fixed label and address; no address means the shell cannot tell it.
class FakeCaller : public platform::Caller {
 public:
  FakeCaller(std::string label, std::optional<std::string> url)
      : label_(std::move(label)), url_(std::move(url)) {}

  std::string label() const override { return label_; }
  std::string current_url() const override {
    if (!url_) throw platform::ShellError("window is gone");
    return *url_;
  }

 private:
  std::string label_;
  std::optional<std::string> url_;
};

inline FakeCaller main_page_caller() {
  return FakeCaller("main", "fqapp://localhost/index.html");
}

}  // namespace fq::testing
