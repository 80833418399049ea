#pragma once

#include <string>
#include <string_view>

namespace fq::clisim {

// Text made safe for HTML and SVG alike, in element content and in quoted attributes.
std::string markup_text(std::string_view text);

}  // namespace fq::clisim
