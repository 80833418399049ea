/*
 * Derives an account id from the kind and profile name alone, so equal inputs give equal ids.
 */
#include "credentials/profile_account_id.hpp"

#include "util/sha256_id.hpp"

namespace fq::credentials {

std::string account_id_for_profile(state::AccountKind kind, std::string_view profile) {
  std::string text = state::account_kind_text(kind);
  text += ':';
  text += profile;
  return util::sha256_id(text);
}

}  // namespace fq::credentials
