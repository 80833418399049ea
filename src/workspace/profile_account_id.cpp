/*
 * Derives a repeatable account id by hashing kind and profile name: a play account on "main"
 * hashes "play:main".
 */
#include "workspace/profile_account_id.hpp"

#include "util/sha256_id.hpp"

namespace fq::workspace {

std::string account_id_for_profile(AccountKind kind, std::string_view profile) {
  std::string text = account_kind_text(kind);
  text += ':';
  text += profile;
  return util::sha256_id(text);
}

}  // namespace fq::workspace
