#pragma once

#include <initializer_list>
#include <string_view>

#include "commands/command_table.hpp"

namespace fq::sidecar {

// True when the file name's extension (after its last dot; a name whose only dot leads it has
// none) is one of the accepted ones, ASCII letters compared without regard to case.
bool has_extension(std::string_view file_name, std::initializer_list<std::string_view> accepted);

// `image_pick` and `price_sheet_pick`: a file of an app folder chosen in a dialog that starts
// there, answered as its path text.
void add_file_picker_commands(commands::CommandTable& table);

}  // namespace fq::sidecar
