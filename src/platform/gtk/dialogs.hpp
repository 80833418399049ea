#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/shell.hpp"

namespace fq::platform::gtk {

using FileChoice = std::function<void(std::optional<std::filesystem::path>)>;
using MessageChoice = std::function<void(bool)>;

// Open the dialog on the main thread and return at once; the answer arrives there later,
// exactly once. `parent` may be null.
void open_file_dialog(GtkWindow* parent, const FileDialog& dialog, FileChoice answer);
void open_message_dialog(GtkWindow* parent, const MessageDialog& dialog, MessageChoice answer);

}  // namespace fq::platform::gtk
