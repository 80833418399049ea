#include "platform/gtk/web_context.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include "config/app_identity.hpp"
#include "platform/page_response.hpp"
#include "util/file_io.hpp"

namespace fq::platform::gtk {
namespace {

const char* reason_phrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    default:
      return "Internal Server Error";
  }
}

void serve_page_request(WebKitURISchemeRequest* request, gpointer) noexcept {
  auto response = respond_to_page_request(webkit_uri_scheme_request_get_uri(request));
  auto body = std::make_unique<std::string>(std::move(response.body));
  const gsize size = body->size();
  const auto* data = body->data();
  GBytes* bytes = g_bytes_new_with_free_func(
      data, size, [](gpointer text) noexcept { delete static_cast<std::string*>(text); },
      body.release());
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);

  const GObjectPtr<WebKitURISchemeResponse> answer(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(answer.get(), static_cast<guint>(response.status),
                                        reason_phrase(response.status));
  if (!response.mime_type.empty()) {
    webkit_uri_scheme_response_set_content_type(answer.get(),
                                                std::string(response.mime_type).c_str());
  }
  if (!response.content_policy.empty()) {
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy",
                                std::string(response.content_policy).c_str());
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
  }
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void start_automation(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) noexcept {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(config::kProductName).c_str());
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // Pages are let go without their before-unload question while a session lasts: tests that
  // need the question wait for this line once they ended theirs.
  g_object_weak_ref(
      G_OBJECT(session), [](gpointer, GObject*) noexcept { g_message("automation session ended"); },
      nullptr);
  g_signal_connect(session, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, gpointer view) noexcept {
                     return (*static_cast<std::function<WebKitWebView*()>*>(view))();
                   }),
                   data);
}

}  // namespace

void make_folder_private(const std::filesystem::path& folder) {
  if (const auto failure = util::create_private_dirs(folder)) {
    g_warning("%s cannot be made: %s", failure->path.c_str(), g_strerror(failure->error_number));
    return;
  }
  // An earlier start may have left the folder with the usual 0755.
  std::error_code failed;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, failed);
  if (failed) g_warning("%s cannot be made private: %s", folder.c_str(), failed.message().c_str());
}

GObjectPtr<WebKitWebContext> make_web_context(const WebContextOptions& options) {
  // The engine writes its own files (local storage, cookies, the HSTS list) with the usual
  // modes: folders that only the user can enter keep them the user's alone.
  make_folder_private(options.data_folder);
  make_folder_private(options.cache_folder.parent_path());
  make_folder_private(options.cache_folder);
  const GObjectPtr<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
      "base-data-directory", options.data_folder.c_str(), "base-cache-directory",
      options.cache_folder.c_str(), nullptr));
  GObjectPtr<WebKitWebContext> context(WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data.get(), nullptr)));
  // A moderate memory cache for our own files: without one, the module files a page preloads are
  // asked for again when imported, each level of imports waiting on its own round trip through this
  // process, which put the main window's first paint about a tenth of a second later and held more
  // memory, not less.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);

  const std::string scheme(config::kPageScheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(context.get(), scheme.c_str(), serve_page_request, nullptr,
                                         nullptr);

  if (options.automation) {
    webkit_web_context_set_automation_allowed(context.get(), TRUE);
    auto view = std::make_unique<std::function<WebKitWebView*()>>(options.automated_view);
    g_signal_connect_data(
        context.get(), "automation-started", G_CALLBACK(start_automation), view.release(),
        [](gpointer data, GClosure*) noexcept {
          delete static_cast<std::function<WebKitWebView*()>*>(data);
        },
        GConnectFlags{});
  }
  return context;
}

}  // namespace fq::platform::gtk
