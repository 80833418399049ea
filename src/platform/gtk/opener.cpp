/*
 * Hands URIs and local files to the desktop's default handlers. Both path functions build a file
 * URI first; revealing asks the file manager over the session bus and, when that fails, opens a
 * folder by the same route as a plain open. Every call blocks the calling thread until it has its
 * result.
 */
#include "platform/gtk/opener.hpp"

#include <gio/gio.h>

#include "platform/caller.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace fq::platform::gtk {
namespace {

// A file manager that has not replied by then counts as a failure, and the caller falls back to
// opening the folder.
constexpr int kFileManagerTimeoutMs = 3000;

std::string file_uri(const std::filesystem::path& path) {
  const GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
  const GCharPtr uri(g_file_get_uri(file.get()));
  return uri.get();
}

bool show_in_file_manager(const std::string& uri) {
  GError* raw_error = nullptr;
  const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
  // Past the check below, raw_error is still null, as the second call requires.
  const GErrorPtr bus_error(raw_error);
  if (!bus) return false;
  const char* items[] = {uri.c_str(), nullptr};
  GVariant* reply = g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", items, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, kFileManagerTimeoutMs, nullptr, &raw_error);
  const GErrorPtr call_error(raw_error);
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

}  // namespace

void open_uri(const std::string& uri) {
  GError* raw_error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw_error)) {
    const GErrorPtr error(raw_error);
    throw ShellError(error ? std::string(error->message) : "no program opens " + uri);
  }
}

void open_local_path(const std::filesystem::path& path) {
  open_uri(file_uri(path));
}

void reveal_local_path(const std::filesystem::path& path) {
  if (show_in_file_manager(file_uri(path))) return;
  // For "/home/a/b.txt" this opens "/home/a"; a bare "b.txt" has no parent and is opened itself.
  open_local_path(path.has_parent_path() ? path.parent_path() : path);
}

}  // namespace fq::platform::gtk
