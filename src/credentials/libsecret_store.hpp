#pragma once

#include <string>

#include "credentials/secret_store.hpp"

namespace fq::credentials {

// The desktop's Secret Service through libsecret: one item per account id, found by the
// attributes "service" (the application identifier) and "username" (the account id), the pair
// generic password tools such as `secret-tool` use. Calls block; a locked collection may make
// the desktop ask the user to unlock it.
class LibsecretStore : public SecretStore {
 public:
  explicit LibsecretStore(std::string service);

 protected:
  EntryRead read_entry(const std::string& key) override;
  util::ErrorText write_entry(const std::string& key, const std::string& text) override;
  util::ErrorText delete_entry(const std::string& key) override;

 private:
  std::string service_;
};

}  // namespace fq::credentials
