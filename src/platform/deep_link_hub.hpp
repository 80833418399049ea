#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell_types.hpp"

namespace fq::platform {

// The link a command line carries (program path first): its one argument after the program
// path, when that argument is a URL of the scheme.
std::optional<std::string> link_argument(const std::vector<std::string>& args,
                                         std::string_view scheme);

// The deep-link facility both shells share: the current link (first the one the program was
// started with) and the listeners of "deep-link://new-url".
class DeepLinkHub {
 public:
  DeepLinkHub(std::string scheme, const std::vector<std::string>& command_line);

  void listen(DeepLinkListener listener);
  std::vector<std::string> current() const;
  // A second start's command line: its link, when it has one, becomes the current link and is
  // delivered to every listener as a one-element list. Answers whether there was one.
  bool hand_over(const std::vector<std::string>& args);

 private:
  const std::string scheme_;
  mutable std::mutex mutex_;
  std::optional<std::string> current_;
  std::vector<DeepLinkListener> listeners_;
};

}  // namespace fq::platform
