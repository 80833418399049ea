/*
 * Answers `--version` with name, version and exit code 0; any other call gets an error message and
 * code 1.
 */
#include <cstdio>
#include <string_view>

#include "config/app_identity.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--version") {
    std::printf("%s %s\n", fq::config::kExecutableName.data(), fq::config::kVersion.data());
    return 0;
  }
  std::fprintf(stderr, "ferroquill-desktop: the desktop window is not available in this build\n");
  return 1;
}
