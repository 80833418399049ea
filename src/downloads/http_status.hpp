#pragma once

#include <string>

namespace fq::downloads {

// "404 Not Found"; a code without a standard reason phrase is followed by "<unknown status code>".
std::string status_text(long status);

}  // namespace fq::downloads
