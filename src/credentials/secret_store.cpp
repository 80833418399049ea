/*
 * Puts typed secrets on top of a backend that knows only keys and text. The public calls convert
 * to and from JSON and add the error prefix, and leave the work to three virtual entry functions,
 * so a backend returns its errors without the prefix. The memory backend implements them over a
 * map guarded by one mutex.
 */
#include "credentials/secret_store.hpp"

namespace fq::credentials {
namespace {

const std::string kPrefix = "keychain: ";

}  // namespace

util::ErrorText SecretStore::put(const std::string& key, const Secret& secret) {
  if (auto error = write_entry(key, secret_json_text(secret))) return kPrefix + *error;
  return std::nullopt;
}

util::OrError<Secret> SecretStore::get(const std::string& key) {
  EntryRead entry = read_entry(key);
  // The error goes first: an entry with neither error nor text is a missing one.
  if (entry.error) return util::Failure{kPrefix + *entry.error};
  if (!entry.text) return util::Failure{kPrefix + kNoSecretEntry};
  auto secret = parse_secret_json(*entry.text);
  if (!secret) return util::Failure{kPrefix + "unreadable entry"};
  return std::move(*secret);
}

util::ErrorText SecretStore::remove(const std::string& key) {
  if (auto error = delete_entry(key)) return kPrefix + *error;
  return std::nullopt;
}

void MemorySecretStore::set_text(const std::string& key, std::string text) {
  const std::scoped_lock lock(mutex_);
  entries_[key] = std::move(text);
}

std::optional<std::string> MemorySecretStore::text(const std::string& key) const {
  const std::scoped_lock lock(mutex_);
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

SecretStore::EntryRead MemorySecretStore::read_entry(const std::string& key) {
  return {text(key), std::nullopt};
}

util::ErrorText MemorySecretStore::write_entry(const std::string& key, const std::string& text) {
  // set_text takes the mutex itself; locking here too would deadlock, as std::mutex is not
  // recursive.
  set_text(key, text);
  return std::nullopt;
}

util::ErrorText MemorySecretStore::delete_entry(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  entries_.erase(key);
  return std::nullopt;
}

}  // namespace fq::credentials
