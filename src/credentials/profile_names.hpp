#pragma once

#include <string>
#include <string_view>

namespace fq::credentials {

// 1 to 64 bytes: an ASCII letter or digit first, then ASCII letters, digits, '-', '.' and '_'.
// Such a name is safe as a file name inside the credentials folder.
bool is_profile_name(std::string_view name);

// The profile name a new key is filed under for a label: lower-cased, every run of characters
// other than ASCII letters, digits, '_' and '.' turned into one '-', '-' and '.' taken off both
// ends, cut to 56 characters; "account" when nothing usable is left.
std::string profile_base_name(std::string_view label);

}  // namespace fq::credentials
