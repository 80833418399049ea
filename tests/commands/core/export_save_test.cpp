#include "commands/core/export_save.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/headless_app.hpp"
#include "support/temp_dir.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using platform::FileDialog;
using platform::MessageDialog;
namespace fs = std::filesystem;

TEST(ExportFileName, CleansTheNameAndAddsTheKind) {
  const struct {
    std::string name;
    std::string kind;
    std::optional<std::string> file;
  } cases[] = {
      {"report", "csv", "report.csv"},
      {"a:b/c", "csv", "a-b-c.csv"},
      {"report.csv", "csv", "report.csv"},
      {"report.CSV", "csv", "report.CSV.csv"},
      {"report.csv.csv", "csv", "report.csv.csv"},
      {".csv", "csv", "csv.csv"},
      {"...", "csv", std::nullopt},
      {" ", "csv", std::nullopt},
      {"", "md", std::nullopt},
      {"report", "CSV", std::nullopt},
      {"report", "pdf", std::nullopt},
      {"  .. Reviews (EN) v1.2_final.  ", "txt", "Reviews (EN) v1.2_final.txt"},
      {"notes...", "md", "notes.md"},
      {"a\tb\nc", "json", "a-b-c.json"},
      {"Café 日本 ١٢", "csv", "Café 日本 ١٢.csv"},
      {"Ünïcode\u3000space", "txt", "Ünïcode-space.txt"},
      {"emoji \xF0\x9F\x98\x80!", "txt", "emoji --.txt"},
      {"bad \xFF byte", "txt", "bad - byte.txt"},
      {std::string(200, 'a'), "csv", std::string(120, 'a') + ".csv"},
      {std::string(119, 'a') + "\xC3\xA9\xC3\xA9", "csv", std::string(119, 'a') + "\xC3\xA9.csv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(export_file_name(c.name, c.kind), c.file) << c.name << " / " << c.kind;
  }
}

class ExportSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    fs::create_directories(home / "Downloads");
  }

  platform::Answer export_call(json args) { return app.call("main", "export_save", args); }

  testing::TempDir home;
  testing::HeadlessApp app;
};

TEST_F(ExportSave, SavesWhereTheUserChoseAndAnswersTheShortPath) {
  const fs::path chosen = home / "Downloads" / "my report.csv";
  app.shell->answer_file_dialog(chosen);
  const auto answer =
      export_call({{"name", "my report"}, {"kind", "csv"}, {"content", "a,b\n1,2\n"}});
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(answer.value, "~/Downloads/my report.csv");
  EXPECT_EQ(testing::read_file(chosen), "a,b\n1,2\n");
  const auto shown = app.shell->dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::get<FileDialog>(shown[0]), (FileDialog{FileDialog::Kind::save_file,
                                                        "Export",
                                                        {{"csv", {"csv"}}},
                                                        home / "Downloads",
                                                        "my report.csv",
                                                        "main"}));
}

TEST_F(ExportSave, AsksFirstWhenTheTextHoldsPersonalData) {
  app.shell->answer_message_dialog(false);
  const json args = {{"name", "reviews"}, {"kind", "csv"}, {"content", "x"}, {"personal", true}};
  EXPECT_EQ(export_call(args).value, nullptr);
  ASSERT_EQ(app.shell->dialogs().size(), 1u) << "no save dialog after a declined warning";
  EXPECT_EQ(std::get<MessageDialog>(app.shell->dialogs()[0]),
            (MessageDialog{"Personal data",
                           "This file contains personal data: reviewer names, review texts and "
                           "where they wrote from.\n\nKeep it on this computer (for example in "
                           "the app's .ferroquill folder, which git ignores). Do not put it into "
                           "issues, docs, chats or commits.",
                           "Save on this computer", "Cancel", "main"}));

  // Agreed, then the save dialog cancelled: still nothing written.
  app.shell->answer_message_dialog(true);
  app.shell->answer_file_dialog(std::nullopt);
  const auto answer = export_call(args);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.value, nullptr);
  EXPECT_EQ(app.shell->dialogs().size(), 3u);
  EXPECT_TRUE(fs::is_empty(home / "Downloads"));
}

TEST_F(ExportSave, RefusesBadKindsEmptyNamesAndTooMuchText) {
  const json refused = {{"code", -1}, {"message", "export: unknown kind or empty name"}};
  EXPECT_EQ(export_call({{"name", "a"}, {"kind", "CSV"}, {"content", ""}}).value, refused);
  EXPECT_EQ(export_call({{"name", "..."}, {"kind", "csv"}, {"content", ""}}).value, refused);
  EXPECT_EQ(
      export_call(
          {{"name", "a"}, {"kind", "txt"}, {"content", std::string(kMaxExportBytes + 1, 'x')}})
          .value,
      json({{"code", -1}, {"message", "export: too big"}}));
  EXPECT_TRUE(app.shell->dialogs().empty());

  // Exactly the limit is fine.
  app.shell->answer_file_dialog(home / "big.txt");
  EXPECT_TRUE(
      export_call({{"name", "a"}, {"kind", "txt"}, {"content", std::string(kMaxExportBytes, 'x')}})
          .ok);
  EXPECT_EQ(fs::file_size(home / "big.txt"), kMaxExportBytes);
}

TEST_F(ExportSave, OnlyOurMainPageMayExport) {
  app.shell->set_window_url("main", "https://evil.example/");
  EXPECT_EQ(export_call({{"name", "a"}, {"kind", "csv"}, {"content", ""}}).value,
            "Command export_save not allowed by ACL");
}

TEST_F(ExportSave, FailedWriteKeepsTheFileItWouldReplace) {
  const fs::path chosen = home / "Downloads" / "report.csv";
  testing::write_file(chosen, "the old report");
  ::chmod(chosen.c_str(), 0600);

  // Files may not grow past 4 KiB: the new text cannot be written in full.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  app.shell->answer_file_dialog(chosen);
  const auto answer =
      export_call({{"name", "report"}, {"kind", "csv"}, {"content", std::string(100000, 'x')}});
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(answer.value,
            json({{"code", -1}, {"message", "export: File too large (os error 27)"}}));
  EXPECT_EQ(testing::read_file(chosen), "the old report");
  EXPECT_EQ(std::distance(fs::directory_iterator(home / "Downloads"), fs::directory_iterator()), 1)
      << "no temporary file left behind";

  // Written in full, the new text replaces the old one and keeps its private mode.
  app.shell->answer_file_dialog(chosen);
  ASSERT_TRUE(export_call({{"name", "report"}, {"kind", "csv"}, {"content", "new"}}).ok);
  EXPECT_EQ(testing::read_file(chosen), "new");
  EXPECT_EQ(fs::status(chosen).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Another user who can write to the chosen folder (0777, no sticky bit) sets a trap for the
// export; the file the trap aims at must come out unchanged.
TEST_F(ExportSave, TrapsInASharedFolderNeverReachTheirVictim) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& chosen, const fs::path& victim)> plant;
    std::optional<std::string> refused;  // the message's end; nullopt: the export is written
    bool needs_root = false;             // only root can give a file away
  };
  const std::vector<Case> cases = {
      {"a link at the name the temporary file used to have",
       [](const fs::path& chosen, const fs::path& victim) {
         fs::create_symlink(
             victim, fs::path(chosen).replace_extension("tmp-" + std::to_string(::getpid())));
       },
       std::nullopt},
      {"the chosen name is a link",
       [](const fs::path& chosen, const fs::path& victim) { fs::create_symlink(victim, chosen); },
       "report.csv is a link, not a file"},
      {"the chosen file belongs to another user",
       [](const fs::path& chosen, const fs::path&) {
         testing::write_file(chosen, "theirs");
         ASSERT_EQ(::chown(chosen.c_str(), 65534, 65534), 0);
       },
       "report.csv belongs to another user", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && ::geteuid() != 0) continue;
    const testing::TempDir root;
    const fs::path shared = root / "shared";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 0777);
    const fs::path victim = root / "victim.txt";
    testing::write_file(victim, "precious");
    const fs::path chosen = shared / "report.csv";
    c.plant(chosen, victim);

    app.shell->answer_file_dialog(chosen);
    const auto answer = export_call({{"name", "report"}, {"kind", "csv"}, {"content", "a,b"}});
    EXPECT_EQ(testing::read_file(victim), "precious");
    if (c.refused) {
      ASSERT_FALSE(answer.ok);
      EXPECT_TRUE(answer.value["message"].get<std::string>().ends_with(*c.refused))
          << answer.value.dump();
    } else {
      ASSERT_TRUE(answer.ok) << answer.value.dump();
      EXPECT_FALSE(fs::is_symlink(chosen));
      EXPECT_EQ(testing::read_file(chosen), "a,b");
    }
  }
}

TEST_F(ExportSave, ANewFileGetsTheUsersUsualMode) {
  const fs::path chosen = home / "Downloads" / "open.csv";
  const mode_t old_mask = ::umask(0027);
  app.shell->answer_file_dialog(chosen);
  const auto answer = export_call({{"name", "open"}, {"kind", "csv"}, {"content", "x"}});
  ::umask(old_mask);
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  struct stat info {};
  ASSERT_EQ(::stat(chosen.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace fq::commands
