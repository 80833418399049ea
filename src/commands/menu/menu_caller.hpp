#pragma once

#include <string_view>

#include "platform/caller.hpp"

namespace fq::commands {

// A panel's label: "menu-" and 1 to 9 ASCII digits.
bool is_menu_panel_label(std::string_view label);

// The caller of a panel command is a panel window showing one of our pages; the label is
// checked before the page. Throws CommandError.
void check_menu_caller(const platform::Caller& caller);

}  // namespace fq::commands
