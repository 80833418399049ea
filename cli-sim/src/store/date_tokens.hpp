#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace fq::clisim {

// The sample store's dates are written relative to the day it is read, so a demo always shows
// recent releases and reviews: "{{date:-3}}" becomes the date three days ago (YYYY-MM-DD) and
// "{{time:-3}}" that moment as a time text (YYYY-MM-DDTHH:MM:SSZ). A token with an offset that
// is not a whole number is left as it is.
std::string expand_date_tokens(const std::string& text, std::uint64_t now_seconds);

// Expands the tokens in every text of the value, keys excepted.
void expand_date_tokens(nlohmann::json& value, std::uint64_t now_seconds);

}  // namespace fq::clisim
