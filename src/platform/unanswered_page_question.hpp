#pragma once

#include <optional>
#include <string>

#include "platform/shell_types.hpp"

namespace fq::platform {

// The question a quit puts to its user when the main page let the limit pass without answering
// whether it may be left: quit anyway, or wait for the page. Parented to `parent`, if any.
MessageDialog unanswered_page_question(std::optional<std::string> parent);

}  // namespace fq::platform
