/*
 * Keeps entries in the desktop's keyring through libsecret's blocking password calls. Reading,
 * writing and deleting all pass the same schema and the same two attributes, so what one stores
 * the others find. Each call reports failure through a GError, which an owning pointer takes over
 * right after the call and message_of turns into text.
 */
#include "credentials/libsecret_store.hpp"

#include <libsecret/secret.h>

#include <memory>

namespace fq::credentials {
namespace {

// Items of any schema name match, so entries written by other tools under the same two
// attributes are found as well.
const SecretSchema& store_schema() {
  // Built once on first use, which the language makes thread-safe for a local static. The empty
  // braces zero the remaining attribute slots, and the first one without a name ends the list.
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "org.freedesktop.Secret.Generic";
    made.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    made.attributes[1] = {"username", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return schema;
}

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

// Wipes the secret's memory before freeing it.
struct PasswordFree {
  void operator()(gchar* password) const { secret_password_free(password); }
};
using PasswordPtr = std::unique_ptr<gchar, PasswordFree>;

std::string message_of(const GError* error) {
  return error->message != nullptr ? error->message : "unknown error";
}

// The attribute arguments are variadic and must end with a null pointer. A typed constant makes
// sure a pointer is passed, where a plain NULL could be an integer of another width.
constexpr char* kEndOfAttributes = nullptr;

}  // namespace

LibsecretStore::LibsecretStore(std::string service) : service_(std::move(service)) {}

SecretStore::EntryRead LibsecretStore::read_entry(const std::string& key) {
  GError* raw_error = nullptr;
  const PasswordPtr password(secret_password_lookup_sync(&store_schema(), nullptr, &raw_error,
                                                         "service", service_.c_str(), "username",
                                                         key.c_str(), kEndOfAttributes));
  const ErrorPtr error(raw_error);
  // A null password can mean a failed lookup or no such entry, so the error is tested first.
  // Failure gives no text and a message; absence gives neither.
  if (error) return {std::nullopt, message_of(error.get())};
  if (!password) return {std::nullopt, std::nullopt};
  return {std::string(password.get()), std::nullopt};
}

util::ErrorText LibsecretStore::write_entry(const std::string& key, const std::string& text) {
  GError* raw_error = nullptr;
  const std::string label = service_ + " " + key;
  // An item already stored under the same attributes is updated, not doubled. The label is only
  // what keyring tools display; lookups go by the attributes.
  secret_password_store_sync(&store_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                             text.c_str(), nullptr, &raw_error, "service", service_.c_str(),
                             "username", key.c_str(), kEndOfAttributes);
  const ErrorPtr error(raw_error);
  if (error) return message_of(error.get());
  return std::nullopt;
}

util::ErrorText LibsecretStore::delete_entry(const std::string& key) {
  GError* raw_error = nullptr;
  // False without an error means there was nothing to delete, which counts as deleted.
  secret_password_clear_sync(&store_schema(), nullptr, &raw_error, "service", service_.c_str(),
                             "username", key.c_str(), kEndOfAttributes);
  const ErrorPtr error(raw_error);
  if (error) return message_of(error.get());
  return std::nullopt;
}

}  // namespace fq::credentials
