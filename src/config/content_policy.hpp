#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fq::config {

// A content security policy: directive name to its sources.
using Policy = std::map<std::string, std::vector<std::string>>;

// The "'sha256-...'" sources of one page's own inline scripts and style elements.
struct PageHashes {
  std::vector<std::string> scripts;
  std::vector<std::string> styles;
};

// What the front-end build writes to dist/csp.json.
struct PolicyFile {
  Policy production;
  Policy development;
  std::map<std::string, PageHashes> pages;  // by asset key ("/index.html")
};

class PolicyFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads dist/csp.json. Directive names and sources are checked strictly, since they end up in a
// response header: a name of lower-case letters and '-', sources of printable ASCII without
// ';', ',', '"' or a backslash. Throws PolicyFileError naming the place of the first fault.
PolicyFile read_policy_file(const nlohmann::json& document);

// The header text of one page: every directive in name order as "name source source...",
// joined by "; ", with the shell's global script hashes and then the page's own script hashes
// added to "script-src", and the page's style hashes to "style-src".
std::string policy_header(const Policy& policy, const PageHashes& page,
                          std::span<const std::string> global_scripts = {});

}  // namespace fq::config
