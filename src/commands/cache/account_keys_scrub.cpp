/*
 * Collects the secret texts of every saved account and has the read cache cut them out of its
 * stored reads. It does nothing unless the cache reports that it still waits for this.
 */
#include "commands/cache/account_keys_scrub.hpp"

#include <string>
#include <vector>

#include "cache/reads_key_scrub.hpp"
#include "commands/accounts/accounts.hpp"
#include "commands/app_state.hpp"
#include "commands/state_lock.hpp"
#include "credentials/credential_entries.hpp"
#include "logs/host_log.hpp"

namespace fq::commands {

void scrub_account_keys_from_reads(AppState& state) {
  if (!cache::reads_wait_for_key_scrub(state.reads_cache)) return;
  std::vector<std::string> ids;
  {
    // The lock is held only while the ids are copied, not during the key and cache work below.
    const auto saved = lock_state(state);
    for (const state::Account& account : saved->accounts) ids.push_back(account.id);
  }
  util::SecretTexts secrets;
  for (const std::string& id : ids) {
    const auto secret = secret_for_account(state, id);
    // The first unreadable key ends the whole run: the reads are dropped and nothing is scrubbed
    // with the keys gathered so far.
    if (!secret.ok()) {
      logs::host_log("info",
                     "stored reads dropped: the key of an account to cut out of them is "
                     "not readable: " +
                         secret.error());
      if (auto error = cache::drop_reads_for_key_rule(state.reads_cache)) {
        logs::host_log("warn", "stored reads not dropped: " + *error);
      }
      return;
    }
    credentials::CredentialEntries entries;
    credentials::secret_env(secret.value(), entries);
    for (const std::string& text :
         credentials::secret_texts(credentials::credentials_to_json(entries))) {
      secrets.add(text);
    }
  }
  if (auto error = cache::scrub_keys_from_reads(state.reads_cache, secrets)) {
    logs::host_log("warn", "stored reads not cleaned of keys: " + *error);
  }
}

}  // namespace fq::commands
