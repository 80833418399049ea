/*
 * Runs a child process to its end while two threads drain its outputs, so that a full pipe cannot
 * block it; the calling thread meanwhile polls against the deadline.
 */
#include "downloads/captured_run.hpp"

#include <thread>

namespace fq::downloads {
namespace {

using namespace std::chrono_literals;

std::string read_all(platform::ChildOutput& output) {
  std::string text;
  try {
    while (auto chunk = output.read_chunk()) text += *chunk;
  } catch (const std::exception&) {
    // What was read so far is all there is to show.
  }
  return text;
}

}  // namespace

util::OrError<CapturedRun> run_captured(const platform::ChildCommand& command,
                                        std::optional<std::chrono::milliseconds> time_limit) {
  std::unique_ptr<platform::ChildProcess> child;
  try {
    child = platform::ChildProcess::start(command);
  } catch (const std::exception& error) {
    return util::Failure{error.what()};
  }
  child->close_input();
  CapturedRun run;
  std::thread output_reader([&] { run.output = read_all(child->output()); });
  std::thread error_reader([&] { run.errors = read_all(child->error_output()); });
  if (time_limit) {
    const auto deadline = std::chrono::steady_clock::now() + *time_limit;
    // The limit is checked about every 20 ms, so a run may overshoot it slightly.
    while (!child->poll()) {
      if (std::chrono::steady_clock::now() >= deadline) {
        run.timed_out = true;
        (void)child->kill();
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
  }
  // Needed after a kill as well, to collect the exit status.
  run.status = child->wait();
  // Both threads write into run by reference, so they must end before it is returned.
  output_reader.join();
  error_reader.join();
  return run;
}

}  // namespace fq::downloads
