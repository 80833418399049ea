/*
 * Builds the native file, folder and confirmation dialogs and hands them to platform::Shell, which
 * shows them and returns the answer. The pickers for existing files share open_file and differ in
 * title, filter and start folder; the folder and save pickers fill in their own FileDialog. The
 * two reset questions go through confirm_dialog_blocking with fixed texts. ask_confirm is the one
 * function here that may be called from a command directly, since it moves the blocking call onto
 * the pool through run_dialog.
 */
#include "commands/dialogs.hpp"

#include "commands/app_state.hpp"

namespace fq::commands {
namespace {

constexpr const char* kCancel = "Cancel";

// The text promises a backup file, untouched store keys and untouched app folders, so a change to
// what the reset does has to change these words too.
const char* const kStateResetMessage =
    "ferroquill forgets its studios, pairing and settings, and starts again from the machine's "
    "accounts and app folders.\n\nNothing is deleted: the saved state is kept as a backup file "
    "in the app data folder, store keys stay in ~/.ferroquill/credentials, and your app folders "
    "are not touched.";

// Unlike the other reset text, this one announces a loss that cannot be undone, and it names what
// stays because the CLI shares those files.
const char* const kAppResetMessage =
    "Forgets studios, labels, pairing, the ignore list, settings and saved store reads of this "
    "app.\n\nThe store accounts in ~/.ferroquill/credentials and the app folder list in "
    "~/.ferroquill/projects.json stay: the ferroquill CLI uses them too (remove an account in "
    "Accounts first to remove its key). Downloaded tools stay. This cannot be undone.";

// Takes the title, filter and folder by value so that they can be moved into the dialog. Without a
// folder the dialog carries no start folder at all.
std::optional<std::filesystem::path> open_file(platform::Shell& shell, const Parent& parent,
                                               std::string title, platform::FileFilter filter,
                                               std::optional<std::filesystem::path> folder) {
  platform::FileDialog dialog;
  dialog.kind = platform::FileDialog::Kind::open_file;
  dialog.title = std::move(title);
  dialog.filters = {std::move(filter)};
  dialog.folder = std::move(folder);
  dialog.parent = parent;
  return shell.show_file_dialog(dialog);
}

}  // namespace

std::optional<std::filesystem::path> pick_image_blocking(platform::Shell& shell,
                                                         const Parent& parent,
                                                         const std::filesystem::path& folder) {
  // The filter lists both "jpg" and "jpeg" because it works on the file extension, not on the
  // image format.
  return open_file(shell, parent, "Choose an image (PNG or JPEG)",
                   {"Image", {"png", "jpg", "jpeg"}}, folder);
}

std::optional<std::filesystem::path> pick_price_sheet_blocking(
    platform::Shell& shell, const Parent& parent, const std::filesystem::path& folder) {
  return open_file(shell, parent, "Choose a price sheet (CSV)", {"CSV", {"csv"}}, folder);
}

std::optional<std::filesystem::path> pick_studio_logo_blocking(platform::Shell& shell,
                                                               const Parent& parent) {
  // No start folder is given here, so where the dialog opens is left to the shell.
  return open_file(shell, parent, "Studio logo (PNG, JPEG or WebP)",
                   {"Image", {"png", "jpg", "jpeg", "webp"}}, std::nullopt);
}

std::optional<std::filesystem::path> pick_file_blocking(platform::Shell& shell,
                                                        const Parent& parent,
                                                        const std::string& title,
                                                        const platform::FileFilter& filter) {
  return open_file(shell, parent, title, filter, std::nullopt);
}

std::optional<std::filesystem::path> pick_folder_blocking(platform::Shell& shell,
                                                          const Parent& parent,
                                                          const std::string& title) {
  platform::FileDialog dialog;
  dialog.kind = platform::FileDialog::Kind::folder;
  dialog.title = title;
  dialog.parent = parent;
  return shell.show_file_dialog(dialog);
}

// The kind serves both as the filter's name and as its single extension: "csv" gives a filter
// called "csv" that matches csv files. It therefore has to be a bare extension without a dot.
std::optional<std::filesystem::path> pick_export_path_blocking(
    platform::Shell& shell, const Parent& parent, const std::string& file_name,
    const std::string& kind, const std::optional<std::filesystem::path>& folder) {
  platform::FileDialog dialog;
  dialog.kind = platform::FileDialog::Kind::save_file;
  dialog.title = "Export";
  dialog.filters = {{kind, {kind}}};
  dialog.folder = folder;
  dialog.file_name = file_name;
  dialog.parent = parent;
  return shell.show_file_dialog(dialog);
}

bool confirm_dialog_blocking(platform::Shell& shell, const std::string& title,
                             const std::string& message, const std::string& ok_label,
                             const Parent& parent) {
  // The members are given by position, title, message, OK label, cancel label and parent, so a
  // change of their order in the shell's struct must be followed here.
  return shell.show_message_dialog({title, message, ok_label, kCancel, parent});
}

bool confirm_state_reset_blocking(platform::Shell& shell, const Parent& parent) {
  return confirm_dialog_blocking(shell, "Reset saved state?", kStateResetMessage,
                                 "Reset and keep a backup", parent);
}

bool confirm_app_reset_blocking(platform::Shell& shell, const Parent& parent) {
  return confirm_dialog_blocking(shell, "Reset ferroquill desktop?", kAppResetMessage, "Reset",
                                 parent);
}

bool ask_confirm(AppState& state, const std::string& title, const std::string& message,
                 const std::string& ok_label, const platform::Caller& parent) {
  platform::Shell& shell = *state.shell;
  // The texts and the window's label are copied into the task, which runs on another thread. The
  // shell is held by reference, which works because run_dialog waits for the answer before it
  // returns.
  return run_dialog(state, [&shell, title, message, ok_label, parent = parent.label()] {
    return confirm_dialog_blocking(shell, title, message, ok_label, parent);
  });
}

}  // namespace fq::commands
