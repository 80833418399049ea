// Writes arbitrary bytes as a credential profile of the folder the tool shares with the program
// and reads it as the accounts screen and the tool calls do.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "credentials/credential_profiles.hpp"
#include "scratch_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fq::fuzz::ScratchFolder scratch;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scratch.write("fuzz.json", text);
  const auto profile = fq::credentials::read_profile(scratch.path(), "fuzz");
  if (profile.ok()) {
    fq::credentials::profile_store_kinds(profile.value());
    for (const char* member :
         {"ASC_KEY_ID", "ASC_ISSUER_ID", "PLAY_DEVELOPER_ID", "PLAY_SERVICE_ACCOUNT"}) {
      fq::credentials::profile_value(profile.value(), member);
    }
  }
  if (const auto id = fq::credentials::profile_developer_id(scratch.path(), "fuzz")) {
    if (!fq::credentials::is_play_developer_id(*id)) __builtin_trap();
  }
  fq::credentials::service_account_email(text);
  return 0;
}
