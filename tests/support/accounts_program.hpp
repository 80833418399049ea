#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_error.hpp"
#include "credentials/secret_store.hpp"
#include "support/credentials_folder.hpp"
#include "support/data_folder_app.hpp"

namespace fq::testing {

// One request the program made of the command-line tool.
struct ToolRequest {
  std::string method;
  nlohmann::json params;
  std::optional<std::string> job;
};

// The headless program with a credentials folder, a credential store in memory and a stand-in
// for the command-line tool that records each request and answers `tool_answer` (or fails with
// `tool_error`).
struct AccountsProgram {
  AccountsProgram() {
    auto& state = program.app.state;
    state.credentials_dir = folder.dir();
    state.home_dir = folder.home();
    state.secret_store = keychain;
    state.tool_call = [this](const std::string& method, const nlohmann::json& params,
                             const std::optional<std::string>& job) {
      const std::scoped_lock lock(tool_mutex);
      tool_requests.push_back({method, params, job});
      if (tool_error) throw *tool_error;
      return tool_answer;
    };
  }

  platform::Answer call(const std::string& command,
                        nlohmann::json args = nlohmann::json::object()) {
    return program.call(command, std::move(args));
  }
  // A call that opens a file dialog, answered with the file (none: cancelled).
  platform::Answer call_picking(const std::string& command, nlohmann::json args,
                                std::optional<std::filesystem::path> file) {
    program.app.shell->answer_file_dialog(std::move(file));
    return call(command, std::move(args));
  }
  // A key file the user can pick, outside the credentials folder.
  std::filesystem::path key_file(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = folder.root / "downloads" / name;
    std::filesystem::create_directories(path.parent_path());
    write_file(path, text);
    return path;
  }
  state::SavedState saved() { return *program.app.state.saved_state.lock(); }

  CredentialsFolder folder;
  std::shared_ptr<credentials::MemorySecretStore> keychain =
      std::make_shared<credentials::MemorySecretStore>();
  std::mutex tool_mutex;
  std::vector<ToolRequest> tool_requests;
  nlohmann::json tool_answer = {{"status", "ok"}, {"message", "fine"}};
  std::optional<commands::CommandError> tool_error;
  // Declared last: the program ends before what its tasks use.
  DataFolderApp program;
};

}  // namespace fq::testing
