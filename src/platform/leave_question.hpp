#pragma once

#include <string_view>

#include "platform/shell_types.hpp"

namespace fq::platform {

// The question put to the user when a page objects to being left (a quit, a reload). The main
// page words it itself, in the language it shows, and hands it over as its before-unload return
// value: a JSON object of the texts "title", "message", "leave" and "stay". Any other value (a
// page of an older build, a bare objection) gets the program's own English words.
MessageDialog leave_question(std::string_view page_value);

}  // namespace fq::platform
