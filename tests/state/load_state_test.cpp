/*
 * Checks how the saved state is read at program start, and above all that no original is lost
 * silently. Each test puts bytes, a fixture or a special file at state.json in a fresh folder,
 * calls load_state_file, and compares the returned state, the log lines in their order and the
 * files left behind. Three outcomes recur: a clean file is left alone, an old format is backed up
 * and written back, and damaged or newer content is kept under a second name while loading goes
 * on. Some tests then call save_state to see what the next save does. The clock is fixed, so
 * stamps in file names and log lines can be compared as plain text.
 */
#include "state/load_state.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "state/save_state.hpp"
#include "state/state_json.hpp"
#include "support/fixed_time.hpp"
#include "support/fixtures.hpp"
#include "support/log_folder.hpp"
#include "support/special_files.hpp"
#include "support/temp_dir.hpp"
#include "util/time_text.hpp"

namespace fq::state {

// GoogleTest finds this through the argument's namespace when a comparison fails, so it must stay
// outside the unnamed namespace below. Without it a failed log comparison would not show the lines
// as readable text.
void PrintTo(const LogLine& line, std::ostream* out) {
  *out << line.level << ": " << line.message;
}

namespace {

namespace fs = std::filesystem;
using fq::testing::read_file;
using fq::testing::read_fixture;
using fq::testing::TempDir;
using fq::testing::write_file;

// The fixed clock's moment as it appears in the names of set-aside files. The host log writes the
// same moment as 2000-02-29T00:00:00Z.
constexpr const char* kStamp = "20000229T000000Z";

using testing::fixed_clock;

// A fresh app data folder under a clock that stands still.
class LoadState : public ::testing::Test {
 protected:
  // The clock is a setting of the whole program, not of this object, so the destructor has to undo
  // it for the tests that run afterwards.
  LoadState() { util::set_unix_clock(fixed_clock); }
  ~LoadState() override { util::set_unix_clock(nullptr); }

  fs::path file(const std::string& name) const { return data_ / name; }
  std::string path_text(const std::string& name) const { return file(name).string(); }
  void write_state(const std::string& bytes) const { write_file(file("state.json"), bytes); }

  // The file names in the data folder, sorted.
  std::vector<std::string> names() const {
    // A folder is listed in no particular order, hence the sort below. Every entry counts,
    // dangling links and leftover temporary files too, so comparing the whole list also proves
    // that nothing else was left in the folder.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(data_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // The line that opens the log of a load, whatever else went wrong. Warnings and the place of the
  // kept original follow it.
  static LogLine summary(const std::string& counts) { return {"info", "saved state: " + counts}; }

  TempDir temp_;
  // Must stay below temp_: members are initialised in the order they are declared, and this one
  // reads the folder's path.
  fs::path data_ = temp_.path();
};

// A missing file is the normal first start: no warning is logged, and loading creates nothing in
// the folder.
TEST_F(LoadState, FirstStartWithoutAFile) {
  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.state, saved_state_default());
  EXPECT_EQ(load.log, std::vector<LogLine>{
                          summary("0 app folders (0 not found), 0 accounts, 0 studios, format 2")});
  EXPECT_TRUE(names().empty());
}

TEST_F(LoadState, UnreadableFilesAreQuarantined) {
  // Damage of several kinds: no content, a list, a text cut short, a second object after the
  // first, a byte that UTF-8 does not allow, and lists nested thousands deep. The last case is a
  // list at its outermost level too, yet it is reported as too deep and not as the wrong type. The
  // depths reach 100000, where a reader that calls itself for each level could run out of stack.
  const struct {
    std::string bytes;
    std::string warning;
  } cases[] = {
      {"", "state.json is not a JSON object: started empty"},
      {"[1, 2]", "state.json is not a JSON object: started empty"},
      {"{\"version\": 2, \"projects\": [", "state.json is not a JSON object: started empty"},
      {"{\"version\": 2, \"studios\": []}\n{}", "state.json is not a JSON object: started empty"},
      {"{\"projects\": [{\"id\": \"a\xff\"}]}", "state.json unreadable (not valid UTF-8)"},
      {"{\"projects\": " + std::string(4000, '[') + std::string(4000, ']') + "}",
       "state.json nested too deep: started empty"},
      {"{\"studios\": " + std::string(10000, '[') + std::string(10000, ']') + "}",
       "state.json nested too deep: started empty"},
      {std::string(100000, '[') + std::string(100000, ']'),
       "state.json nested too deep: started empty"},
  };
  // One name serves all the cases, because the clock does not move between them.
  const std::string quarantine = std::string("state.json.unreadable-") + kStamp;
  for (const auto& c : cases) {
    write_state(c.bytes);
    const StateLoad load = load_state_file(data_);
    EXPECT_EQ(load.state, saved_state_default());
    EXPECT_EQ(load.log, (std::vector<LogLine>{
                            summary("0 app folders (0 not found), 0 accounts, 0 studios, format 2"),
                            {"warn", "saved state: " + c.warning},
                            {"info", "saved state: original kept as " + path_text(quarantine)},
                        }))
        << c.bytes;
    EXPECT_EQ(read_file(file(quarantine)), c.bytes);
    // The file itself stays until the first save replaces it.
    EXPECT_EQ(read_file(file("state.json")), c.bytes);
    // Frees the name for the next case. A copy that already exists is never replaced, so the next
    // comparison would otherwise meet the bytes of this case.
    fs::remove(file(quarantine));
  }
}

// The stamp counts whole seconds, so two starts within one second arrive at the same name. The
// first copy wins, no second name is made up, and the log still points to the existing file.
TEST_F(LoadState, ExistingCopyUnderTheSameStampIsNeverReplaced) {
  const std::string quarantine = std::string("state.json.unreadable-") + kStamp;
  write_file(file(quarantine), "first start's copy");
  write_state("not json");
  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.log.back(),
            (LogLine{"info", "saved state: original kept as " + path_text(quarantine)}));
  EXPECT_EQ(read_file(file(quarantine)), "first start's copy");
  EXPECT_EQ(names(), (std::vector<std::string>{"state.json", quarantine}));
}

// Nothing can copy a folder standing where the file should be, but it can be moved: the save
// that follows must not find it in its way, nor silently replace what it held.
TEST_F(LoadState, UnreadableFileThatCannotBeCopiedIsMovedAside) {
  // A folder with something in it can be renamed but not read as a file, so the copy fails with
  // error 21 and the move succeeds. The inner folder shows later that the content moved along.
  fs::create_directories(file("state.json") / "inside");
  const StateLoad load = load_state_file(data_);
  const std::string quarantine = std::string("state.json.unreadable-") + kStamp;
  EXPECT_EQ(load.state, saved_state_default());
  EXPECT_EQ(load.log,
            (std::vector<LogLine>{
                summary("0 app folders (0 not found), 0 accounts, 0 studios, format 2"),
                {"warn", "saved state: state.json unreadable (Is a directory (os error 21))"},
                {"warn",
                 "saved state: state.json could not be copied (Is a directory (os error 21)): "
                 "moved aside instead"},
                {"info", "saved state: original kept as " + path_text(quarantine)},
            }));
  EXPECT_TRUE(fs::is_directory(file(quarantine) / "inside"));
  EXPECT_EQ(names(), std::vector<std::string>{quarantine});  // no half-made copy left behind
  EXPECT_EQ(save_state(data_, load.state), std::nullopt);
}

// The program's own file is never a link and never a pipe or device: whatever stands there is
// set aside like other damage, without blocking the start or filling memory.
TEST_F(LoadState, SpecialFilesAreSetAsideWithoutBlocking) {
  const std::string quarantine = std::string("state.json.unreadable-") + kStamp;
  const struct {
    fq::testing::SpecialFile kind;
    std::string reason;
  } cases[] = {
      {fq::testing::SpecialFile::fifo, "not a regular file"},
      {fq::testing::SpecialFile::dev_zero_link, "Too many levels of symbolic links (os error 40)"},
      {fq::testing::SpecialFile::oversized, "larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    // The size is 17 MiB, or 17825792 bytes, just above the 16 MiB the loader accepts. Error 40 in
    // the table is what Linux reports when a link is opened with following forbidden, so the
    // device behind the link is never reached.
    fq::testing::place_special_file(c.kind, file("state.json"), 17 * 1024 * 1024);
    const StateLoad load = load_state_file(data_);
    EXPECT_EQ(load.state, saved_state_default());
    // Guards the access to the second line. Only the reason and the last line are compared, since
    // what lies between them may depend on how each kind of file was set aside.
    ASSERT_GE(load.log.size(), 2u);
    EXPECT_EQ(load.log[1],
              (LogLine{"warn", "saved state: state.json unreadable (" + c.reason + ")"}))
        << fq::testing::special_file_name(c.kind);
    EXPECT_EQ(load.log.back(),
              (LogLine{"info", "saved state: original kept as " + path_text(quarantine)}));
    // The save must succeed after each kind, which shows that whatever stood under the name no
    // longer blocks it.
    EXPECT_EQ(save_state(data_, load.state), std::nullopt);
    fs::remove(file(quarantine));
  }
}

// A dangling link under the copy's name: nothing can be created there, and nothing is kept
// there either, so every way of keeping the original fails.
TEST_F(LoadState, CopiesThatCannotBeMadeAreReportedAndNothingIsOverwritten) {
  // Each case blocks the one name its original would be kept under: the stamped name for
  // unreadable or partly read files, and a name with the format number for old and newer formats.
  const std::string unreadable = std::string("state.json.unreadable-") + kStamp;
  const struct {
    std::string original;
    std::string copy_name;
    std::string warning;
  } cases[] = {
      {"[]", unreadable,
       "state.json could not be copied (File exists (os error 17)) nor moved aside (File "
       "exists (os error 17)): the next save replaces it"},
      {read_fixture("state/format0.json"), "state.json.v0.bak",
       "migrated state not written: no backup could be made (File exists (os error 17))"},
      {read_fixture("state/format5.json"), "state.json.v5.bak",
       "state.json not copied aside (File exists (os error 17)): what could not be read is "
       "lost at the next save"},
      {read_fixture("state/damaged.json"), unreadable,
       "state.json not copied aside (File exists (os error 17)): what could not be read is "
       "lost at the next save"},
  };
  for (const auto& c : cases) {
    write_state(c.original);
    // The link's target lies in a folder that does not exist, so even a program that followed the
    // link could not create the file. A regular file under this name would count as an earlier
    // copy; a dangling link holds nothing and must be reported as a failure.
    fs::create_symlink(data_ / "nowhere" / "at-all", file(c.copy_name));
    const StateLoad load = load_state_file(data_);
    EXPECT_EQ(load.log.back(), (LogLine{"warn", "saved state: " + c.warning})) << c.copy_name;
    // Holds for format 0 as well: without a backup the migrated text is not written, so the only
    // original stays as it was.
    EXPECT_EQ(read_file(file("state.json")), c.original);
    EXPECT_EQ(names(), (std::vector<std::string>{"state.json", c.copy_name}));
    // Removes the link itself, not its target, so the next case can place its own.
    fs::remove(file(c.copy_name));
  }
}

// An old format is the case in which loading itself rewrites state.json. The original bytes go to
// a backup first, named after the old format number and not after the time.
TEST_F(LoadState, FormatZeroIsConvertedAndWrittenBack) {
  const std::string original = read_fixture("state/format0.json");
  write_state(original);
  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.log,
            (std::vector<LogLine>{
                summary("1 app folders (1 not found), 1 accounts, 0 studios, format 2"),
                {"info", "saved state migrated from format 0 to 2"},
                {"info", "saved state: original kept as " + path_text("state.json.v0.bak")},
            }));
  EXPECT_EQ(read_file(file("state.json.v0.bak")), original);
  EXPECT_EQ(read_file(file("state.json")), read_fixture("state/format0-written.json"));
  EXPECT_EQ(names(), (std::vector<std::string>{"state.json", "state.json.v0.bak"}));
}

TEST_F(LoadState, FormatOneIsConvertedAndAnEarlierBackupKept) {
  write_file(file("state.json.v1.bak"), "backup of an earlier start");
  fs::create_directories(data_ / "one");
  std::string text = read_fixture("state/format1.json");
  // The number 14 is the length of "/srv/games/one". The fixture's path is swapped for a folder
  // that exists, which is why the summary counts 0 folders as not found where the format 0 test
  // counts 1.
  text.replace(text.find("/srv/games/one"), 14, (data_ / "one").string());
  write_state(text);

  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.log,
            (std::vector<LogLine>{
                summary("1 app folders (0 not found), 1 accounts, 0 studios, format 2"),
                {"info", "saved state migrated from format 1 to 2"},
                {"info", "saved state: original kept as " + path_text("state.json.v1.bak")},
            }));
  // The backup name has no stamp, so a later start can meet a file that is already there. It is
  // treated as the backup: the migration goes on and the older bytes stay.
  EXPECT_EQ(read_file(file("state.json.v1.bak")), "backup of an earlier start");
  const SavedState& state = load.state;
  EXPECT_EQ(state.projects[0].name, "one");
  EXPECT_EQ(state.projects[0].play_account, "00000000000000bb");
  EXPECT_EQ(state.accounts[0].studio, std::nullopt);
  EXPECT_EQ(state.overrides, Overrides{});
  EXPECT_EQ(state.settings, settings_default());
  // What was written back is exactly the text of the state in memory, so the next start reads the
  // same state without migrating again.
  EXPECT_EQ(read_file(file("state.json")), state_file_text(state));
}

TEST_F(LoadState, MigrationThatCannotBeWrittenIsTriedAgainNextStart) {
  const std::string original = read_fixture("state/format0.json");
  write_state(original);
  // Files may not grow past the original's size: the backup copy fits, the longer migrated
  // text does not.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with error 27, which the loader can report.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards without special rights.
  small.rlim_cur = original.size();
  ::setrlimit(RLIMIT_FSIZE, &small);
  // Only the load runs under the limit. It applies to the whole process, so it is lifted before
  // any check can fail and before other tests write their files.
  const StateLoad load = load_state_file(data_);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(load.log[2], (LogLine{"warn",
                                  "saved state: migrated state not written: File too large "
                                  "(os error 27)"}));
  EXPECT_EQ(load.log[3].message, "saved state: original kept as " + path_text("state.json.v0.bak"));
  // The file is still format 0 while the state in memory is already version 2. This start works
  // with the converted state, and the next one finds the old file and converts it again.
  EXPECT_EQ(read_file(file("state.json")), original);
  EXPECT_EQ(load.state.version, 2u);
}

// A newer format is not converted down: the summary still says format 5, state.json keeps its
// bytes, and the copy is made at once, before any save can drop members.
TEST_F(LoadState, NewerFormatIsReadAsFarAsUnderstoodAndCopied) {
  const std::string original = read_fixture("state/format5.json");
  write_state(original);
  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.log,
            (std::vector<LogLine>{
                summary("1 app folders (1 not found), 0 accounts, 0 studios, format 5"),
                {"warn",
                 "saved state: state.json is format 5, newer than this app (2): read what it "
                 "understands"},
                {"info", "saved state: original kept as " + path_text("state.json.v5.bak")},
            }));
  EXPECT_EQ(read_file(file("state.json")), original);
  EXPECT_EQ(read_file(file("state.json.v5.bak")), original);
  EXPECT_EQ(load.state.settings.channel, "dev");

  // The next save keeps the number and drops what this program does not know; the copy holds it.
  ASSERT_EQ(save_state(data_, load.state), std::nullopt);
  EXPECT_EQ(read_file(file("state.json")), read_fixture("state/format5-written.json"));
}

TEST_F(LoadState, FileReadInPartIsCopiedBeforeASaveDropsTheRest) {
  const std::string original = read_fixture("state/damaged.json");
  write_state(original);
  const StateLoad load = load_state_file(data_);
  const std::string copy = std::string("state.json.unreadable-") + kStamp;
  // Stops the test here if lines are missing, because the checks below reach up to index 5.
  ASSERT_EQ(load.log.size(), 6u);
  // Damage costs only the record it sits in. The index in the warning counts from 0, so
  // accounts[1] is the second account in the file, while the good account is still counted here.
  EXPECT_EQ(load.log[0], summary("3 app folders (2 not found), 1 accounts, 0 studios, format 2"));
  EXPECT_EQ(load.log[1].message,
            "saved state: accounts[1] dropped: `kind`: expected \"play\" or \"apple\"");
  EXPECT_EQ(load.log[4], (LogLine{"warn", "saved state: menuPins dropped: not a list"}));
  EXPECT_EQ(load.log[5], (LogLine{"info", "saved state: original kept as " + path_text(copy)}));
  EXPECT_EQ(read_file(file(copy)), original);
  // Loading does not repair the file. The dropped records stay in state.json until a save, and in
  // the copy after it.
  EXPECT_EQ(read_file(file("state.json")), original);
}

// A list written as something else is lost at the next save like a damaged record: it is
// reported and the file copied first, while the lists around it are read.
TEST_F(LoadState, AListOfTheWrongTypeIsReportedAndCopiedAside) {
  const std::string copy = std::string("state.json.unreadable-") + kStamp;
  const std::string account =
      R"({"id": "cccccccccccccccc", "label": "Play", "kind": "play", "created": "x"})";
  const struct {
    std::string member;
    std::string value;
  } cases[] = {
      {"studios", R"({"id": "s1", "name": "Studio"})"},
      {"projects", R"("/srv/a")"},
      {"menuPins", "7"},
  };
  for (const auto& c : cases) {
    // Builds, for menuPins, {"version": 2, "accounts": [...], "menuPins": 7}: one good account
    // beside one member of the wrong type.
    const std::string original = R"({"version": 2, "accounts": [)" + account + R"(], ")" +
                                 c.member + R"(": )" + c.value + "}";
    write_state(original);
    const StateLoad load = load_state_file(data_);
    EXPECT_EQ(load.state.accounts.size(), 1u) << c.member;
    // The warning may stand anywhere in the log; only the line about the copy has a fixed place,
    // at the end.
    EXPECT_NE(std::find(load.log.begin(), load.log.end(),
                        LogLine{"warn", "saved state: " + c.member + " dropped: not a list"}),
              load.log.end())
        << c.member;
    EXPECT_EQ(load.log.back(),
              (LogLine{"info", "saved state: original kept as " + path_text(copy)}));
    EXPECT_EQ(read_file(file(copy)), original);
    // The next case uses the same stamped name, and an existing copy would not be replaced.
    fs::remove(file(copy));
  }
}

// Both app folders are missing here, yet there is no warning and no copy: a folder that cannot be
// found is counted in the summary and is not damage to the file.
TEST_F(LoadState, CleanFileOfTheCurrentFormatIsLeftAlone) {
  const std::string original = read_fixture("state/full.json");
  write_state(original);
  const StateLoad load = load_state_file(data_);
  EXPECT_EQ(load.log, std::vector<LogLine>{
                          summary("2 app folders (2 not found), 2 accounts, 2 studios, format 2")});
  EXPECT_EQ(names(), std::vector<std::string>{"state.json"});
}

TEST_F(LoadState, LinesGoToTheHostLog) {
  const fs::path& logs = fq::testing::test_log_folder();
  // The log folder is shared with other tests, so the text already there is remembered and only
  // what this load adds is compared.
  const std::string before = read_file(logs / "host.log");
  write_state("[]");
  // Unlike load_state_file, this returns the state alone and sends the lines to the host log,
  // where each gets a time, a level padded to five characters and the [host] mark.
  EXPECT_EQ(load_saved_state(data_), saved_state_default());
  const std::string added = read_file(logs / "host.log").substr(before.size());
  EXPECT_EQ(added,
            "2000-02-29T00:00:00Z info  [host] saved state: 0 app folders (0 not found), 0 "
            "accounts, 0 studios, format 2\n"
            "2000-02-29T00:00:00Z warn  [host] saved state: state.json is not a JSON object: "
            "started empty\n"
            "2000-02-29T00:00:00Z info  [host] saved state: original kept as " +
                path_text(std::string("state.json.unreadable-") + kStamp) + "\n");
}

}  // namespace
}  // namespace fq::state
