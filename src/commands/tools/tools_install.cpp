/*
 * Installs and removes the downloadable tools. An install registers its job, downloads through a
 * staging folder of its own, reports the outcome as an event and also returns or throws it.
 * Registration in the shared state keeps two jobs from using one name or one tool at once. Both a
 * successful install and an uninstall end by stopping the sidecar.
 */
#include "commands/tools/tools_install.hpp"

#include <set>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/job_id.hpp"
#include "config/window_labels.hpp"
#include "downloads/install_chrome.hpp"
#include "downloads/install_ffmpeg.hpp"
#include "downloads/tool_progress.hpp"
#include "downloads/tools_folder.hpp"
#include "tool/sidecar_take.hpp"
#include "util/os_error.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxJobName = 64;

// The job's entry in `download_jobs` and its hold on the tool, for as long as it runs.
class JobRegistration {
 public:
  // Both checks and the new entry happen under the `download_jobs` lock, so two jobs cannot pass
  // them together. When the tool is taken, the throw comes before the job is entered; the
  // destructor does not run for a half-built object, so the other job's hold stays.
  JobRegistration(AppState& state, std::string job, std::string tool)
      : state_(state), job_(std::move(job)), tool_(std::move(tool)) {
    {
      const auto jobs = state_.download_jobs.lock();
      if (jobs->contains(job_)) throw command_error("this download is already running");
      if (!state_.tools_installing.lock()->insert(tool_).second) {
        throw command_error("this tool is being installed");
      }
      jobs->emplace(job_, cancel_);
    }
  }
  ~JobRegistration() {
    // Each lock is released at the end of its statement, so the two are not held together here and
    // cannot deadlock with the nested locking in the constructor.
    state_.download_jobs.lock()->erase(job_);
    state_.tools_installing.lock()->erase(tool_);
  }
  JobRegistration(const JobRegistration&) = delete;
  JobRegistration& operator=(const JobRegistration&) = delete;

  const std::atomic<bool>& cancel() const { return *cancel_; }

 private:
  AppState& state_;
  std::string job_;
  std::string tool_;
  // Shared with the entry in `download_jobs`: setting the flag there is what the running download
  // sees through `cancel()`.
  CancelFlag cancel_ = std::make_shared<std::atomic<bool>>(false);
};

downloads::ProgressEmitter emitter_for(AppState& state, const std::string& job,
                                       const std::string& tool) {
  return
      [&state, job, tool](std::string_view stage, std::uint64_t received,
                          std::optional<std::uint64_t> total, std::optional<std::string> message) {
        try {
          state.shell->emit_to(
              std::string(config::kMainWindow), "tool-download",
              downloads::tool_download_payload(job, tool, stage, received, total, message));
        } catch (const std::exception&) {
          // The page may be gone; the job goes on.
        }
      };
}

// Takes every name but "ffmpeg" for Chrome, so the caller must have checked the tool.
util::OrError<std::string> download_tool(const std::string& tool,
                                         const downloads::Manifest& manifest,
                                         const fs::path& staging, const fs::path& tools,
                                         const std::atomic<bool>& cancel,
                                         const downloads::ProgressEmitter& emit,
                                         const downloads::ClientOptions& options) {
  auto client = downloads::DownloadClient::build(options);
  if (!client.ok()) return util::Failure{client.error()};
  if (tool == "ffmpeg") {
    return downloads::install_ffmpeg(client.value(), manifest.ffmpeg, staging, tools, cancel, emit);
  }
  return downloads::install_chrome(client.value(), manifest.chrome, staging, tools, cancel, emit);
}

}  // namespace

std::string tools_install(AppState& state, const std::string& tool, const std::string& job,
                          const ToolJobSetup& setup) {
  // Checked before anything else because the job name becomes part of a folder name below. A name
  // of 64 bytes passes the length test, one of 65 does not. Failures up to the creation of the
  // staging folder are only thrown; no event is sent for them.
  if (job.empty() || job.size() > kMaxJobName || !check_job_name(job) ||
      (tool != "ffmpeg" && tool != "chrome")) {
    throw command_error("bad tool or job");
  }
  // Lives until the function returns, so the tool stays held through the cleanup and the stop of
  // the sidecar.
  const JobRegistration registration(state, job, tool);
  downloads::Manifest manifest;
  try {
    manifest = setup.manifest();
  } catch (const downloads::ManifestError& error) {
    throw command_error(error.what());
  }
  const fs::path tools = downloads::tools_folder(state.data_dir);
  const fs::path staging = tools / (std::string(downloads::kStagingPrefix) + job);
  std::error_code error;
  // Clears what an earlier job of the same name left behind. The next call sets `error` anew, so
  // the check below reports only a failure to create the folder.
  fs::remove_all(staging, error);
  fs::create_directories(staging, error);
  if (error) throw command_error(util::os_error_text(error));

  const auto emit = emitter_for(state, job, tool);
  const auto result =
      download_tool(tool, manifest, staging, tools, registration.cancel(), emit, setup.client);
  // Runs for success, failure and cancellation alike, before the page hears the outcome. Its error
  // is not looked at, so it cannot change the result.
  fs::remove_all(staging, error);
  if (result.ok()) {
    emit("done", 0, std::nullopt, result.value());
  } else if (result.error() == "cancelled") {
    emit("cancelled", 0, std::nullopt, std::nullopt);
  } else {
    emit("error", 0, std::nullopt, result.error());
  }
  // A cancelled job throws too: the page gets the "cancelled" event and the command fails with the
  // same word. The sidecar then keeps running, as no tool has changed.
  if (!result.ok()) throw command_error(result.error());
  tool::take_and_stop_sidecar(state.sidecar_slot);
  return result.value();
}

void tools_uninstall(AppState& state, const std::string& tool) {
  const fs::path tools = downloads::tools_folder(state.data_dir);
  if (tool == "ffmpeg") {
    const fs::path bin = downloads::tools_bin_folder(tools);
    // Names of both platforms are tried; remove does not treat a missing file as an error. Other
    // files in the folder stay.
    for (const char* name : {"ffmpeg", "ffprobe", "ffmpeg.exe", "ffprobe.exe"}) {
      std::error_code ignored;
      fs::remove(bin / name, ignored);
    }
  } else if (tool == "chrome") {
    const fs::path folder = downloads::chrome_folder(tools);
    std::error_code error;
    // Looks at the link itself, so a link whose target is gone still counts as present. remove_all
    // then deletes the link and not what it points to.
    if (fs::exists(fs::symlink_status(folder, error))) {
      fs::remove_all(folder, error);
      if (error) throw command_error(util::os_error_text(error));
    }
  } else {
    throw command_error("unknown tool " + tool);
  }
  tool::take_and_stop_sidecar(state.sidecar_slot);
}

}  // namespace fq::commands
