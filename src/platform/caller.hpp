#pragma once

#include <stdexcept>
#include <string>

namespace fq::platform {

// A failure of a shell facility; its text is what the page is answered with.
class ShellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window a command was called from. The label comes from the shell's own record of the web
// view, never from the page.
class Caller {
 public:
  virtual ~Caller() = default;
  virtual std::string label() const = 0;
  // The address the web view shows now; throws ShellError when the shell cannot tell.
  virtual std::string current_url() const = 0;
};

}  // namespace fq::platform
