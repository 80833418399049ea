// The stand-in `ferroquill` command-line tool: `ferroquill serve --stdio` speaks the sidecar
// protocol of ferroquill desktop on stdin and stdout, answering from a compiled-in sample store.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "methods/method_catalog.hpp"
#include "rpc/output.hpp"
#include "rpc/server.hpp"
#include "rpc/switches.hpp"
#include "rpc/tool.hpp"
#include "store/embedded_data.hpp"
#include "store/more_store_apps.hpp"
#include "store/sample_store.hpp"
#include "util/time_text.hpp"

namespace {

int serve() {
  using namespace fq::clisim;
  const SwitchReading reading =
      read_switches([](const char* name) -> const char* { return std::getenv(name); });
  for (const auto& warning : reading.warnings)
    std::fprintf(stderr, "ferroquill: %s\n", warning.c_str());
  const Switches& switches = reading.switches;
  if (switches.crash_on == "start") std::_Exit(70);
  for (int i = 1; i <= switches.stderr_lines; ++i) {
    std::fprintf(stderr, "ferroquill: stderr line %d of %d\n", i, switches.stderr_lines);
  }
  std::fflush(stderr);

  SampleStore store(embedded_data(), fq::util::unix_seconds_now());
  add_store_only_apps(*store.apps().lock(), store.accounts(), switches.store_apps);
  const MethodCatalog catalog = MethodCatalog::from_json(store.methods());
  Output output(STDOUT_FILENO, switches);
  if (switches.noise) output.text_line("ferroquill stand-in: serving JSON-RPC on stdio");
  InFlightGauge portfolio_requests(switches.portfolio_peak_file);
  Tool tool{store, catalog, switches, {}, portfolio_requests};
  Server server(tool, output, STDIN_FILENO);
  return server.run();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--version") {
    std::printf("ferroquill %s\n", fq::clisim::kToolVersion);
    return 0;
  }
  if (argc != 3 || first != "serve" || std::string_view(argv[2]) != "--stdio") {
    std::fprintf(stderr, "usage: ferroquill serve --stdio\n");
    return 2;
  }
  // A host that goes away must not kill the tool with SIGPIPE in the middle of a write.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return serve();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ferroquill: %s\n", error.what());
    return 1;
  }
}
