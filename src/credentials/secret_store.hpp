#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "credentials/secret.hpp"
#include "util/file_io.hpp"
#include "util/or_error.hpp"

namespace fq::credentials {

// The text of a missing entry, as `get` reports it after "keychain: ".
inline constexpr const char* kNoSecretEntry = "No matching entry found in secure storage";

// The operating system's credential store, where earlier versions kept store keys: one entry
// per account id. The program now only reads such entries to move them into credential
// profiles, and deletes them. Every error reads "keychain: " and the store's own text.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  [[nodiscard]] util::ErrorText put(const std::string& key, const Secret& secret);
  // A missing entry fails with kNoSecretEntry; a text that is no Secret JSON with
  // "keychain: unreadable entry".
  util::OrError<Secret> get(const std::string& key);
  // A missing entry counts as deleted.
  [[nodiscard]] util::ErrorText remove(const std::string& key);

 protected:
  // What a backend found under a key: the text, nothing (no entry), or why it could not look.
  struct EntryRead {
    std::optional<std::string> text;
    util::ErrorText error;
  };
  virtual EntryRead read_entry(const std::string& key) = 0;
  [[nodiscard]] virtual util::ErrorText write_entry(const std::string& key,
                                                    const std::string& text) = 0;
  // Deleting an entry that is not there succeeds.
  [[nodiscard]] virtual util::ErrorText delete_entry(const std::string& key) = 0;
};

// Entries held in memory: the store of tests, and of a program whose start-up has not put the
// system's store in place.
class MemorySecretStore : public SecretStore {
 public:
  // Sets an entry's text as it is, also a text that is no Secret JSON.
  void set_text(const std::string& key, std::string text);
  std::optional<std::string> text(const std::string& key) const;

 protected:
  EntryRead read_entry(const std::string& key) override;
  util::ErrorText write_entry(const std::string& key, const std::string& text) override;
  util::ErrorText delete_entry(const std::string& key) override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> entries_;
};

}  // namespace fq::credentials
