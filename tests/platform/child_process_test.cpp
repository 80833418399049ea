#include "platform/child_process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/caller.hpp"
#include "platform/group_watcher.hpp"
#include "support/temp_dir.hpp"
#include "support/tool_launcher.hpp"

namespace fq::platform {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<ChildProcess> shell_script(const std::string& script,
                                           std::vector<std::string> args = {}) {
  ChildCommand command{"/bin/sh", {"-c", script, "script"}, std::nullopt, {}};
  command.args.insert(command.args.end(), args.begin(), args.end());
  return ChildProcess::start(command);
}

std::string read_all(ChildOutput& output) {
  std::string all;
  while (auto chunk = output.read_chunk()) all += *chunk;
  return all;
}

TEST(ChildProcess, ArgumentsReachTheProgramUntouched) {
  // Quotes, blanks and shell syntax stay single arguments: no shell reads them on the way.
  const std::vector<std::string> args = {"a b", "$(echo no)", "it's", "", "*"};
  auto child = shell_script(R"(for a in "$@"; do printf '[%s]\n' "$a"; done)", args);
  for (const auto& arg : args) EXPECT_EQ(child->output().read_line(), "[" + arg + "]");
  EXPECT_EQ(child->output().read_line(), std::nullopt);
  EXPECT_EQ(child->wait(), (ExitStatus{0, std::nullopt}));
}

TEST(ChildProcess, ReadsLinesAndChunksOfBothOutputs) {
  auto child = shell_script(R"(printf 'one\r\ntwo\nlast'; printf 'oops' >&2; exit 3)");
  EXPECT_EQ(child->output().read_line(), "one");
  EXPECT_EQ(child->output().read_line(), "two");
  EXPECT_EQ(child->output().read_line(), "last");
  EXPECT_EQ(child->output().read_line(), std::nullopt);
  EXPECT_EQ(read_all(child->error_output()), "oops");
  EXPECT_EQ(child->wait().code, 3);

  // Raw chunks keep every byte, line ends and zero bytes included.
  auto raw = shell_script(R"(printf 'a\r\n\000b')");
  EXPECT_EQ(read_all(raw->output()), std::string("a\r\n\0b", 5));
}

TEST(ChildProcess, WritesLinesToTheProgramAndClosesItsInput) {
  auto child = shell_script("while read -r line; do echo \"got $line\"; done; echo done");
  ASSERT_EQ(child->write_line("hello"), std::nullopt);
  EXPECT_EQ(child->output().read_line(), "got hello");
  ASSERT_EQ(child->write_line("{\"id\":1}"), std::nullopt);
  EXPECT_EQ(child->output().read_line(), "got {\"id\":1}");
  child->close_input();
  EXPECT_EQ(child->output().read_line(), "done");
  EXPECT_EQ(child->wait().code, 0);
  EXPECT_TRUE(child->write_line("late").has_value());
}

TEST(ChildProcess, WritingToAProgramThatEndedIsAnErrorNotACrash) {
  auto child = shell_script("exit 0");
  child->wait();
  // Fill past any pipe buffer: the reader is gone, so the write fails with EPIPE.
  const std::string block(1 << 20, 'x');
  const auto error = child->write(block);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Broken pipe (os error 32)");
}

TEST(ChildProcess, StartsInItsFolderWithExtraEnvironment) {
  testing::TempDir folder;
  ::setenv("FQ_TEST_KEPT", "kept", 1);
  ::setenv("FQ_TEST_REPLACED", "old", 1);
  ChildCommand command{"/bin/sh",
                       {"-c", R"(pwd; echo "$FQ_TEST_KEPT $FQ_TEST_REPLACED $FQ_TEST_NEW")"},
                       folder.path(),
                       {{"FQ_TEST_REPLACED", "new"}, {"FQ_TEST_NEW", "x=y"}}};
  auto child = ChildProcess::start(command);
  EXPECT_EQ(child->output().read_line(), std::filesystem::canonical(folder.path()).string());
  EXPECT_EQ(child->output().read_line(), "kept new x=y");
  EXPECT_EQ(child->wait().code, 0);
}

TEST(ChildProcess, FindsBareNamesInPathAndReportsWhatCannotStart) {
  auto child = ChildProcess::start({"sh", {"-c", "echo found"}, std::nullopt, {}});
  EXPECT_EQ(child->output().read_line(), "found");

  testing::TempDir folder;
  const struct {
    ChildCommand command;
    std::string error;
  } failures[] = {
      {{folder / "missing", {}, std::nullopt, {}}, "No such file or directory (os error 2)"},
      {{"/bin/sh", {}, folder / "no-folder", {}}, "No such file or directory (os error 2)"},
      {{folder.path(), {}, std::nullopt, {}}, "Permission denied (os error 13)"},
  };
  for (const auto& failure : failures) {
    try {
      ChildProcess::start(failure.command);
      ADD_FAILURE() << failure.command.program;
    } catch (const ShellError& error) {
      EXPECT_EQ(error.what(), failure.error) << failure.command.program;
    }
  }
}

// A child that must die with us is started another way; it is set up all the same: its folder,
// its environment, a group of its own, SIGPIPE back to its default, and clear start errors.
TEST(ChildProcess, AChildThatDiesWithUsIsSetUpLikeAnyOther) {
  testing::TempDir folder;
  ChildCommand command{"sh",
                       {"-c", R"(pwd; echo "$FQ_TEST_NEW"; cut -d' ' -f5 /proc/$$/stat;)"
                              R"( grep SigIgn /proc/self/status)"},
                       folder.path(),
                       {{"FQ_TEST_NEW", "x=y"}},
                       true};
  auto child = ChildProcess::start(command);
  EXPECT_EQ(child->output().read_line(), std::filesystem::canonical(folder.path()).string());
  EXPECT_EQ(child->output().read_line(), "x=y");
  EXPECT_EQ(child->output().read_line(), std::to_string(child->pid()));
  const auto ignored = child->output().read_line();
  ASSERT_TRUE(ignored.has_value());
  const unsigned long long mask = std::stoull(ignored->substr(ignored->find(':') + 1), nullptr, 16);
  EXPECT_EQ(mask & (1ULL << (SIGPIPE - 1)), 0u) << *ignored;
  EXPECT_EQ(child->wait().code, 0);

  const struct {
    ChildCommand command;
    std::string error;
  } failures[] = {
      {{folder / "missing", {}, std::nullopt, {}, true}, "No such file or directory (os error 2)"},
      {{"/bin/sh", {}, folder / "no-folder", {}, true}, "No such file or directory (os error 2)"},
  };
  for (const auto& failure : failures) {
    try {
      ChildProcess::start(failure.command);
      ADD_FAILURE() << failure.command.program;
    } catch (const ShellError& error) {
      EXPECT_EQ(error.what(), failure.error) << failure.command.program;
    }
  }
}

// The system's signal at our death reaches the child alone; what the child started in its group
// must end too, or it would work on (edit files) after a kill -9 of the program.
TEST(ChildProcess, OnlyAChildThatDiesWithUsEndsWithItsGroupWhenWeAreKilled) {
  for (const bool dies_with_us : {true, false}) {
    int ids[2];
    ASSERT_EQ(::pipe(ids), 0);
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
      // Stands in for the program: starts the child, which starts one of its own, tells both
      // ids and waits for its own end.
      const auto child = ChildProcess::start(
          {"sh", {"-c", "sleep 30 & echo $!; wait"}, std::nullopt, {}, dies_with_us});
      const std::array<pid_t, 2> pids{child->pid(), std::stoi(*child->output().read_line())};
      [[maybe_unused]] const ssize_t sent = ::write(ids[1], pids.data(), sizeof pids);
      for (;;) ::pause();
    }
    ::close(ids[1]);
    std::array<pid_t, 2> pids{};
    ASSERT_EQ(::read(ids[0], pids.data(), sizeof pids), static_cast<ssize_t>(sizeof pids));
    ::close(ids[0]);
    const auto [child, grandchild] = pids;
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    if (dies_with_us) {
      EXPECT_TRUE(testing::process_ended(child, 10s));
      EXPECT_TRUE(testing::process_ended(grandchild, 10s));
    } else {
      EXPECT_FALSE(testing::process_ended(child, 200ms));
      ::kill(-child, SIGKILL);
    }
  }
}

// Our children that watch a group, by process id.
std::set<pid_t> group_watchers() {
  std::set<pid_t> watchers;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text) || text.rfind(')') == std::string::npos) continue;
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string state;
    pid_t parent = 0;
    if (!(fields >> state >> parent) || parent != ::getpid()) continue;
    std::ifstream cmdline(entry.path() / "cmdline");
    const std::string args{std::istreambuf_iterator<char>(cmdline), {}};
    if (args.find(kGroupWatcherArgument) != std::string::npos) watchers.insert(std::stoi(name));
  }
  return watchers;
}

// The watcher acts only at our end: a child that ended and was let go takes its watcher with it,
// and leaves alone what it left running, as any child does.
TEST(ChildProcess, AWatchedGroupLetGoEndsItsWatcherOnly) {
  const auto before = group_watchers();
  auto child = ChildProcess::start({"sh", {"-c", "sleep 30 & echo $!"}, std::nullopt, {}, true});
  const pid_t left_running = std::stoi(*child->output().read_line());
  EXPECT_EQ(child->wait().code, 0);
  std::vector<pid_t> started;
  std::ranges::set_difference(group_watchers(), before, std::back_inserter(started));
  ASSERT_EQ(started.size(), 1u);
  child.reset();
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(started.front())));
  EXPECT_FALSE(testing::process_ended(left_running, 200ms));
  ::kill(left_running, SIGKILL);
}

TEST(ChildProcess, PollsWithoutWaitingAndReportsSignals) {
  auto child = shell_script("cat >/dev/null");
  EXPECT_EQ(child->poll(), std::nullopt);
  child->close_input();
  EXPECT_EQ(child->wait().code, 0);
  EXPECT_EQ(child->poll(), (ExitStatus{0, std::nullopt}));

  auto killed = shell_script("kill -TERM $$; sleep 5");
  EXPECT_EQ(killed->wait(), (ExitStatus{std::nullopt, SIGTERM}));
}

TEST(ChildProcess, KillEndsTheWholeGroup) {
  // The grandchild holds the output pipe too: the pipe only ends when both are gone.
  auto child = shell_script("sleep 30 & echo started; wait");
  EXPECT_EQ(child->output().read_line(), "started");
  EXPECT_EQ(child->kill(), std::nullopt);
  EXPECT_EQ(child->output().read_line(), std::nullopt);
  EXPECT_EQ(child->wait().signal, SIGKILL);
  // A second kill of a group that is gone is no error.
  EXPECT_EQ(child->kill(), std::nullopt);
}

TEST(ChildProcess, ChildGetsSigpipeBackWhileWeIgnoreIt) {
  auto child = ChildProcess::start({"/bin/cat", {"/proc/self/status"}, std::nullopt, {}});
  std::string ignored;
  while (auto line = child->output().read_line()) {
    if (line->starts_with("SigIgn:")) ignored = line->substr(7);
  }
  child->wait();
  const unsigned long long mask = std::stoull(ignored, nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u);

  struct sigaction ours {};
  ::sigaction(SIGPIPE, nullptr, &ours);
  EXPECT_EQ(ours.sa_handler, SIG_IGN);
}

TEST(ChildProcess, PipesDoNotLeakIntoOtherChildren) {
  // If the second child inherited the first one's input pipe, the first would never read the
  // end of its input while the second lives.
  auto reader = shell_script("cat >/dev/null; echo eof");
  auto bystander = shell_script("sleep 30");
  reader->close_input();
  auto got = std::async(std::launch::async, [&] { return reader->output().read_line(); });
  const bool ended = got.wait_for(10s) == std::future_status::ready;
  ASSERT_EQ(bystander->kill(), std::nullopt);
  ASSERT_TRUE(ended);
  EXPECT_EQ(got.get(), "eof");
}

TEST(ChildProcess, InheritsOnlyItsThreeStandardDescriptors) {
  // Opened the way a library might: without close-on-exec.
  const int stray = ::open("/dev/urandom", O_RDONLY);
  ASSERT_GE(stray, 0);
  auto child = ChildProcess::start({"/bin/ls", {"/proc/self/fd"}, std::nullopt, {}});
  std::vector<std::string> open_fds;
  while (auto line = child->output().read_line()) open_fds.push_back(*line);
  ::close(stray);
  EXPECT_EQ(child->wait().code, 0);
  // ls's own descriptor on the folder it lists is the one other entry.
  ASSERT_EQ(open_fds.size(), 4u) << ::testing::PrintToString(open_fds);
  EXPECT_EQ(std::vector<std::string>(open_fds.begin(), open_fds.begin() + 3),
            (std::vector<std::string>{"0", "1", "2"}));
}

}  // namespace
}  // namespace fq::platform
