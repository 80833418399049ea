/*
 * Keeps the latest deep link and passes new ones on to listeners. The first command line and every
 * later one go through the same check, so both accept the same links. One mutex guards the current
 * link and the listener list.
 */
#include "platform/deep_link_hub.hpp"

#include <nlohmann/json.hpp>

#include "util/link_url.hpp"

namespace fq::platform {

std::optional<std::string> link_argument(const std::vector<std::string>& args,
                                         std::string_view scheme) {
  if (args.size() != 2) return std::nullopt;
  const auto url = util::read_link_url(args[1]);
  if (!url || url->scheme != scheme) return std::nullopt;
  return args[1];
}

// scheme_ is declared before current_ and so is initialised first; link_argument needs it already
// filled.
DeepLinkHub::DeepLinkHub(std::string scheme, const std::vector<std::string>& command_line)
    : scheme_(std::move(scheme)), current_(link_argument(command_line, scheme_)) {}

void DeepLinkHub::listen(DeepLinkListener listener) {
  const std::scoped_lock lock(mutex_);
  listeners_.push_back(std::move(listener));
}

std::vector<std::string> DeepLinkHub::current() const {
  const std::scoped_lock lock(mutex_);
  if (!current_) return {};
  return {*current_};
}

bool DeepLinkHub::hand_over(const std::vector<std::string>& args) {
  auto link = link_argument(args, scheme_);
  // A start without a link leaves the current one as it was.
  if (!link) return false;
  std::vector<DeepLinkListener> listeners;
  {
    const std::scoped_lock lock(mutex_);
    current_ = link;
    // A listener added during delivery misses this link in its callback but can read it from
    // current().
    listeners = listeners_;
  }
  // Outside the lock: a listener may read the current link or add another listener.
  const std::string payload =
      nlohmann::json::array({*link}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The payload is JSON text such as ["scheme:rest"]; bytes that are not UTF-8 were replaced in
  // it, where a strict dump would throw.
  for (const auto& listener : listeners) listener(payload);
  return true;
}

}  // namespace fq::platform
