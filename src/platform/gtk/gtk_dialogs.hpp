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
// An information with one OK button that goes away when answered.
void open_info_message(GtkWindow* parent, const InfoMessage& message);

}  // namespace fq::platform::gtk
