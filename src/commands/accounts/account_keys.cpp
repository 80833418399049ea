#include "commands/accounts/account_keys.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "util/file_io.hpp"
#include "util/json_depth.hpp"
#include "util/json_member.hpp"
#include "util/utf8.hpp"
#include "util/white_space.hpp"

namespace fq::commands {

namespace {

constexpr std::size_t kMaxKeyFileBytes = 65536;
constexpr std::size_t kKeyIdLength = 10;
constexpr std::string_view kPemBegin = "-----BEGIN PRIVATE KEY-----";
constexpr std::string_view kPemEnd = "-----END PRIVATE KEY-----";

bool is_key_id_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string read_key_text(const std::filesystem::path& path) {
  util::FileBytes file = util::read_bounded_file(path, kMaxKeyFileBytes);
  if (file.too_large) throw command_error("file too large for a key");
  if (!file.bytes) throw command_error(file.error);
  if (!util::is_valid_utf8(*file.bytes)) throw command_error("not valid UTF-8");
  return std::move(*file.bytes);
}

}  // namespace

std::string check_key_id(std::string_view key_id) {
  const std::string_view trimmed = util::trim_white_space(key_id);
  if (trimmed.size() != kKeyIdLength ||
      !std::all_of(trimmed.begin(), trimmed.end(), is_key_id_character)) {
    throw command_error(
        "key id: 10 letters or digits, as shown in App Store Connect > Users and Access > "
        "Integrations");
  }
  return std::string(trimmed);
}

std::string check_issuer_id(std::string_view issuer_id) {
  std::string id(util::trim_white_space(issuer_id));
  std::transform(id.begin(), id.end(), id.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  constexpr std::array<std::size_t, 5> kGroups = {8, 4, 4, 4, 12};
  std::size_t at = 0;
  bool valid = true;
  for (std::size_t group = 0; group < kGroups.size() && valid; ++group) {
    const std::size_t end = group + 1 < kGroups.size() ? id.find('-', at) : id.size();
    const std::string_view part = std::string_view(id).substr(at, end - at);
    valid = end != std::string::npos && part.size() == kGroups[group] &&
            std::all_of(part.begin(), part.end(), is_hex_digit);
    at = end + 1;
  }
  if (!valid) {
    throw command_error("issuer id: the UUID shown above the keys in App Store Connect");
  }
  return id;
}

std::optional<std::string> read_key_file(AppState& state, const platform::Caller& caller,
                                         const std::string& title, const std::string& filter_name,
                                         const std::string& extension) {
  platform::Shell& shell = *state.shell;
  const auto path = run_dialog(state, [&shell, parent = caller.label(), title,
                                       filter = platform::FileFilter{filter_name, {extension}}] {
    return pick_file_blocking(shell, parent, title, filter);
  });
  if (!path) return std::nullopt;
  return read_key_text(*path);
}

std::string apple_private_key(std::string_view file_text) {
  const std::size_t begin = file_text.find(kPemBegin);
  if (begin == std::string_view::npos ||
      file_text.find(kPemEnd, begin + kPemBegin.size()) == std::string_view::npos) {
    throw command_error("not an App Store Connect .p8 key (BEGIN PRIVATE KEY missing)");
  }
  std::string key(util::trim_white_space(file_text));
  key += '\n';
  return key;
}

std::string play_service_account(std::string_view file_text) {
  const nlohmann::json key = util::parse_json_or_discarded(file_text);
  if (key.is_discarded()) throw command_error("not a JSON file");
  const auto text_of = [&key](const char* name) { return util::text_member(key, name); };
  const std::string* email = text_of("client_email");
  const std::string* private_key = text_of("private_key");
  if (email == nullptr || email->empty() || private_key == nullptr ||
      private_key->find("PRIVATE KEY") == std::string::npos) {
    throw command_error("not a Google service account key (client_email / private_key missing)");
  }
  return key.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace fq::commands
