#pragma once

#include <filesystem>

#include "cache/read_cache.hpp"
#include "support/headless_app.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// A command error's answer, as the page gets it.
inline nlohmann::ordered_json error_answer(const std::string& message) {
  return {{"code", -1}, {"message", message}};
}

// The headless program on folders of its own: the app data folder "data" with the read cache
// opened in it, and the app-folder registry "projects.json" beside it.
struct DataFolderApp {
  DataFolderApp() {
    std::filesystem::create_directories(data_dir());
    app.state.data_dir = data_dir();
    app.state.registry_path = registry();
    *app.state.reads_cache.lock() = cache::connect_reads_cache(data_dir(), true);
  }

  std::filesystem::path data_dir() const { return dir / "data"; }
  std::filesystem::path registry() const { return dir / "projects.json"; }

  // A call from the main window's own page.
  platform::Answer call(const std::string& command,
                        nlohmann::json args = nlohmann::json::object()) {
    return app.call("main", command, std::move(args));
  }

  static nlohmann::ordered_json error(const std::string& message) { return error_answer(message); }

  TempDir dir;
  // Declared after the folder: the program ends before its files go.
  HeadlessApp app;
};

}  // namespace fq::testing
