#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "util/unique_fd.hpp"

namespace fq::platform::linux_desktop {

// One running program per user. The first start holds a lock file and listens on a Unix socket
// in a private folder; a later start sends it its arguments and working folder and ends. Only
// peers of the same user are heard.
class SingleInstance {
 public:
  using OnSecondStart = std::function<void(std::vector<std::string> args, std::string cwd)>;

  // The private folder: $XDG_RUNTIME_DIR/<application id>, else "run" in the program's state
  // folder.
  static std::filesystem::path default_folder();

  // Becomes the running instance, or hands args and cwd to the one that runs and returns none.
  // Throws std::runtime_error when neither is possible.
  static std::unique_ptr<SingleInstance> acquire(const std::filesystem::path& folder,
                                                 const std::vector<std::string>& args,
                                                 const std::string& cwd,
                                                 OnSecondStart on_second_start);

  struct Key {
    explicit Key() = default;
  };
  SingleInstance(Key, util::UniqueFd lock, util::UniqueFd listener, util::UniqueFd stop,
                 OnSecondStart on_second_start);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 private:
  void serve();

  util::UniqueFd lock_fd_;
  util::UniqueFd listen_fd_;
  util::UniqueFd stop_fd_;
  OnSecondStart on_second_start_;
  std::thread listener_;
};

}  // namespace fq::platform::linux_desktop
