#pragma once

#include <string_view>

#include "registry/store_target.hpp"

namespace fq::commands {

using registry::names_store_app;
using registry::StoreTarget;

// Throws CommandError with the reader's message for a text that is no valid store target.
StoreTarget parse_store_target(std::string_view text);

}  // namespace fq::commands
