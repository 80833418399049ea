#include "platform/gtk/gtk_dialogs.hpp"

#include <memory>
#include <string>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/screen_fit.hpp"

namespace fq::platform::gtk {
namespace {

// "png" -> "*.[pP][nN][gG]": file names of any case pass the filter.
std::string case_blind_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    const char lower = g_ascii_tolower(c);
    const char upper = g_ascii_toupper(c);
    if (lower == upper) {
      pattern += c;
    } else {
      pattern += {'[', lower, upper, ']'};
    }
  }
  return pattern;
}

// Button labels are taken as they are: an underscore is no mnemonic.
std::string plain_label(const std::string& label) {
  std::string out;
  for (const char c : label) {
    out += c;
    if (c == '_') out += '_';
  }
  return out;
}

GtkFileChooserAction chooser_action(FileDialog::Kind kind) {
  switch (kind) {
    case FileDialog::Kind::folder:
      return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    case FileDialog::Kind::save_file:
      return GTK_FILE_CHOOSER_ACTION_SAVE;
    case FileDialog::Kind::open_file:
      break;
  }
  return GTK_FILE_CHOOSER_ACTION_OPEN;
}

// The caller's answer, given exactly once: a dialog that goes away unanswered (its parent
// window closed) counts as cancelled, so no caller waits for it forever.
template <class Value>
class OnceAnswer {
 public:
  OnceAnswer(std::function<void(Value)> answer, Value cancelled)
      : answer_(std::move(answer)), cancelled_(std::move(cancelled)) {}
  ~OnceAnswer() { give(std::move(cancelled_)); }
  OnceAnswer(const OnceAnswer&) = delete;
  OnceAnswer& operator=(const OnceAnswer&) = delete;

  void give(Value value) {
    if (!answer_) return;
    auto answer = std::move(answer_);
    answer_ = nullptr;
    answer(std::move(value));
  }

 private:
  std::function<void(Value)> answer_;
  Value cancelled_;
};

using FileAnswer = OnceAnswer<std::optional<std::filesystem::path>>;
using MessageAnswer = OnceAnswer<bool>;

template <class Answer, class... Args>
void keep_answer(gpointer dialog, Args&&... args) {
  g_object_set_data_full(G_OBJECT(dialog), "fq-answer",
                         std::make_unique<Answer>(std::forward<Args>(args)...).release(),
                         [](gpointer data) noexcept { delete static_cast<Answer*>(data); });
}

template <class Answer>
Answer& kept_answer(gpointer dialog) {
  return *static_cast<Answer*>(g_object_get_data(G_OBJECT(dialog), "fq-answer"));
}

void on_file_response(GtkNativeDialog* dialog, gint response, gpointer) noexcept {
  std::optional<std::filesystem::path> choice;
  if (response == GTK_RESPONSE_ACCEPT) {
    const GObjectPtr<GFile> file(gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)));
    if (file) {
      const GCharPtr path(g_file_get_path(file.get()));
      if (path) choice = std::filesystem::path(path.get());
    }
  }
  kept_answer<FileAnswer>(dialog).give(std::move(choice));
  g_object_unref(dialog);
}

void on_message_response(GtkDialog* dialog, gint response, gpointer) noexcept {
  kept_answer<MessageAnswer>(dialog).give(response == GTK_RESPONSE_OK);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// A modal window takes input from every window of its window group, and windows without a group
// of their own share the default one: the tray card and the menu panels would take no click while
// a dialog is open. The parent and its dialogs get a group of their own instead.
GtkWindowGroup* own_group(GtkWindow* window) {
  if (gtk_window_has_group(window)) return gtk_window_get_group(window);
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, window);
  g_object_unref(group);  // the window keeps it
  return group;
}

// The dialog blocks its parent alone, or nothing but itself without one.
void block_only_parent(GtkWidget* dialog, GtkWindow* parent) {
  gtk_window_group_add_window(own_group(parent ? parent : GTK_WINDOW(dialog)), GTK_WINDOW(dialog));
}

}  // namespace

void open_file_dialog(GtkWindow* parent, const FileDialog& dialog, FileChoice answer) {
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      dialog.title.c_str(), parent, chooser_action(dialog.kind), nullptr, nullptr);
  auto* files = GTK_FILE_CHOOSER(chooser);
  // The chooser's own window joins the group of the window it is for.
  if (parent) own_group(parent);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  // Every answer must be a path the program can open itself.
  gtk_file_chooser_set_local_only(files, TRUE);
  if (dialog.kind == FileDialog::Kind::save_file) {
    gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
    if (dialog.file_name) gtk_file_chooser_set_current_name(files, dialog.file_name->c_str());
  }
  if (dialog.folder) gtk_file_chooser_set_current_folder(files, dialog.folder->c_str());
  for (const auto& filter : dialog.filters) {
    GtkFileFilter* patterns = gtk_file_filter_new();
    gtk_file_filter_set_name(patterns, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      gtk_file_filter_add_pattern(patterns, case_blind_pattern(extension).c_str());
    }
    gtk_file_chooser_add_filter(files, patterns);
  }
  keep_answer<FileAnswer>(chooser, std::move(answer), std::nullopt);
  g_signal_connect(chooser, "response", G_CALLBACK(on_file_response), nullptr);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void open_message_dialog(GtkWindow* parent, const MessageDialog& dialog, MessageChoice answer) {
  GtkWidget* box = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", dialog.message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), dialog.title.c_str());
  const std::string cancel = dialog.cancel_label.empty() ? "Cancel" : dialog.cancel_label;
  gtk_dialog_add_button(GTK_DIALOG(box), plain_label(cancel).c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(box), plain_label(dialog.ok_label).c_str(), GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
  fit_message_to_screen(GTK_MESSAGE_DIALOG(box), parent);
  keep_answer<MessageAnswer>(box, std::move(answer), false);
  g_signal_connect(box, "response", G_CALLBACK(on_message_response), nullptr);
  block_only_parent(box, parent);
  gtk_widget_show(box);
}

void open_info_message(GtkWindow* parent, const InfoMessage& message) {
  GtkWidget* box = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s", message.message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), message.title.c_str());
  fit_message_to_screen(GTK_MESSAGE_DIALOG(box), parent);
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  block_only_parent(box, parent);
  gtk_widget_show(box);
}

}  // namespace fq::platform::gtk
