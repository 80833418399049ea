/*
 * Runs the folder commands through the whole program: scripted answers take the place of the
 * user's dialogs, and a child process answers as the tool. The requests are copied to a file on
 * their way to that process, so the tests can check what reached the tool as well as the answers,
 * the dialogs and the saved files. Starting and importing go from the folder dialog through a dry
 * run and a confirmation to the real run, and end by adding the folder. Adding and locating check
 * the chosen folder first, then ask the tool about it and save. Dialog answers have to be queued
 * before the call that uses them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "commands/folders/folder_commands.hpp"
#include "support/data_folder_app.hpp"
#include "support/log_folder.hpp"
#include "support/tool_launcher.hpp"
#include "tool/sidecar.hpp"

namespace fq::commands {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using platform::FileDialog;
using platform::MessageDialog;
using testing::ToolLauncher;

using testing::error_answer;

// The program on folders of its own with the stand-in tool behind a launcher that keeps every
// line the program wrote to it. The home folder holds the app folders, so messages show "~/".
class AppFolderCommands : public ::testing::Test {
 protected:
  // The launcher script pipes its input through tee into the tool, so the file holds the lines as
  // the program wrote them. tee appends because one test may start the tool more than once, and
  // "$@" hands the launcher's own arguments on.
  AppFolderCommands()
      : tool_(ToolLauncher::script("tee -a '" + (sent_dir_ / "sent").string() +
                                   "' | env FERROQUILL_SIM_STEP_MS=0 '" +
                                   std::string(FQ_TOOL_PATH) + "' \"$@\"\n")) {
    testing::test_log_folder();
    fs::create_directories(home());
    // Chosen folders are compared and shown by their resolved paths, so the home folder has to be
    // a resolved path too for the "~/" prefix to match.
    state().home_dir = home();
    state().sidecar_slot.launch.tool = tool_.path();
  }
  // Runs before the members are destroyed, so the child is stopped while the folder it writes to
  // still exists. The slot is empty when no command in the test needed the tool.
  ~AppFolderCommands() override {
    if (auto sidecar = *state().sidecar_slot.lock()) {
      tool::sidecar_stop(*sidecar);
      sidecar->wait_ended(std::chrono::seconds(3));
    }
  }

  commands::AppState& state() { return program_.app.state; }
  platform::headless::HeadlessShell& shell() { return *program_.app.shell; }
  // Only the parent is resolved, because canonical fails for a path that does not exist and the
  // constructor calls this before the home folder is made.
  fs::path home() const { return fs::canonical(program_.dir.path()) / "home"; }

  fs::path app_folder(const std::string& name) {
    const fs::path folder = home() / "apps" / name;
    fs::create_directories(folder);
    return folder;
  }
  fs::path configured_folder(const std::string& name,
                             const std::string& config = "ferroquill.config.ts") {
    const fs::path folder = app_folder(name);
    testing::write_file(folder / config, config.ends_with(".json") ? "{}" : "export default {}\n");
    return folder;
  }
  // A fastlane folder the stand-in tool can import: an Appfile and one App Store name.
  fs::path fastlane_folder(const std::string& name) {
    const fs::path folder = app_folder(name);
    fs::create_directories(folder / "fastlane" / "metadata" / "en-US");
    testing::write_file(folder / "fastlane" / "Appfile",
                        "app_identifier(\"com.example.tide\")\nteam_id(\"ABC123\")\n");
    testing::write_file(folder / "fastlane" / "metadata" / "en-US" / "name.txt", "Tide Notes\n");
    return folder;
  }

  platform::Answer call(const std::string& command, json args = json::object()) {
    return program_.call(command, std::move(args));
  }
  // A call whose folder dialog is answered with the folder and whose confirmation, when one is
  // expected, with `confirm`.
  platform::Answer call_with(const std::string& command, json args, std::optional<fs::path> folder,
                             std::optional<bool> confirm = std::nullopt) {
    // The dialogs open inside call, so both answers must be waiting by then. Leaving out `confirm`
    // queues none, which suits calls that should end before the question.
    shell().answer_file_dialog(std::move(folder));
    if (confirm) shell().answer_message_dialog(*confirm);
    return call(command, std::move(args));
  }

  // The params of the requests of that method that reached the tool, in order.
  std::vector<json> sent(const std::string& method) const {
    std::vector<json> found;
    std::istringstream lines(testing::read_file(sent_dir_ / "sent"));
    for (std::string line; std::getline(lines, line);) {
      // Parsing without exceptions turns a line that is not JSON into a discarded value; that is
      // no object, so the line is skipped.
      const json request = json::parse(line, nullptr, false);
      if (request.is_object() && request.value("method", "") == method) {
        // A request without params still counts and comes back as null, so the sizes the tests
        // compare are numbers of requests.
        found.push_back(request.value("params", json()));
      }
    }
    return found;
  }
  std::vector<MessageDialog> confirmations() {
    std::vector<MessageDialog> found;
    for (const auto& dialog : shell().dialogs()) {
      // The shell keeps both kinds of dialog in one list; get_if gives null for the other kind,
      // which leaves it out.
      if (const auto* message = std::get_if<MessageDialog>(&dialog)) found.push_back(*message);
    }
    return found;
  }
  std::vector<FileDialog> folder_dialogs() {
    std::vector<FileDialog> found;
    for (const auto& dialog : shell().dialogs()) {
      if (const auto* file = std::get_if<FileDialog>(&dialog)) found.push_back(*file);
    }
    return found;
  }
  // Returns a copy taken under the lock, so a test can look at it without holding up the program.
  state::SavedState saved() { return *state().saved_state.lock(); }
  json registry() const { return json::parse(testing::read_file(program_.registry())); }
  // Tells whether any save got as far as the disk, which the list in memory cannot show.
  bool state_file_written() const { return fs::exists(program_.data_dir() / "state.json"); }

  // Has to come before tool_, whose initialiser puts this folder's path into the script; members
  // are initialised in the order of declaration.
  testing::TempDir sent_dir_;
  ToolLauncher tool_;
  testing::DataFolderApp program_;
};

TEST_F(AppFolderCommands, InitRunsADryRunAsksAndStartsTheFolderWithAToken) {
  const fs::path folder = app_folder("star-run");
  const auto answer = call_with("project_init", {{"profile", "game"}}, folder, true);
  ASSERT_TRUE(answer.ok) << answer.value;

  EXPECT_TRUE(fs::is_regular_file(folder / "ferroquill.config.json")) << "the tool wrote it";
  std::vector<fs::path> beside;
  // Walks everything below the home folder and keeps what is not the app folder or inside it. Only
  // its parent, apps, may remain.
  for (const auto& entry : fs::recursive_directory_iterator(home())) {
    if (!entry.path().string().starts_with(folder.string())) beside.push_back(entry.path());
  }
  EXPECT_EQ(beside, std::vector<fs::path>{home() / "apps"}) << "nothing outside the folder";
  const auto calls = sent("project.init");
  ASSERT_EQ(calls.size(), 2u);
  // The whole object is compared, so the dry run can carry no token and no other extra member.
  EXPECT_EQ(
      calls[0],
      (json{{"args", {{"profile", "game"}}}, {"dryRun", true}, {"project", folder.string()}}));
  // The real run repeats the args and project of the dry run and differs in the flag and the
  // token, so what was confirmed is what gets carried out.
  EXPECT_EQ(calls[1]["dryRun"], false);
  EXPECT_EQ(calls[1]["args"], calls[0]["args"]);
  EXPECT_EQ(calls[1]["project"], folder.string());
  EXPECT_TRUE(calls[1]["confirmToken"].get<std::string>().starts_with("fqk1."));
  EXPECT_FALSE(calls[0].contains("credentials") || calls[0].contains("job"));

  const auto dialogs = folder_dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, FileDialog::Kind::folder);
  EXPECT_EQ(dialogs[0].title, "Choose the app's folder (ferroquill files go into it)");
  EXPECT_EQ(dialogs[0].parent, "main");
  const auto asked = confirmations();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Apply: Start an app folder");
  EXPECT_EQ(asked[0].ok_label, "Apply");
  EXPECT_EQ(asked[0].parent, "main");
  EXPECT_TRUE(asked[0].message.starts_with(
      "Start an app folder \u00b7 game profile\n\n~/apps/star-run\n\nCopies the ferroquill "
      "templates into this folder; existing files are kept."))
      << asked[0].message;
  // Searches the whole message, including the part after the fixed opening, for the home folder's
  // full path.
  EXPECT_EQ(asked[0].message.find(home().string()), std::string::npos) << asked[0].message;

  // The answer is the new record, saved and registered.
  ASSERT_EQ(saved().projects.size(), 1u);
  const state::Project project = saved().projects[0];
  EXPECT_EQ(answer.value, (ordered_json{{"id", project.id},
                                        {"path", folder.string()},
                                        {"name", "star-run"},
                                        {"playAccount", nullptr},
                                        {"appleAccount", nullptr},
                                        {"added", project.added}}));
  EXPECT_EQ(registry()["projects"][0]["path"], folder.string());
  // Starting a folder ends in the same step as adding one: a single inspection, which supplies the
  // name in the record.
  EXPECT_EQ(sent("project.inspect"), (std::vector<json>{json{{"project", folder.string()}}}));
}

TEST_F(AppFolderCommands, InitRefusesBadProfilesAndConfiguredFoldersAndStopsWhenDeclined) {
  // The profile is matched by case: "Game" is refused although "game" is valid.
  EXPECT_EQ(call("project_init", {{"profile", "Game"}}).value,
            error_answer("profile: app, game or subscription-app"));
  EXPECT_TRUE(shell().dialogs().empty()) << "the profile is checked before any dialog";

  // Only the last of the three names, and still counted as configured.
  const fs::path configured = configured_folder("done", "ferroquill.config.json");
  // No confirmation is queued, since the refusal has to come before the question.
  EXPECT_EQ(call_with("project_init", {{"profile", "app"}}, configured).value,
            error_answer("this folder already has a ferroquill config: add it instead"));
  EXPECT_TRUE(tool_.starts().empty()) << "refused before the tool is started";

  const fs::path folder = app_folder("fresh");
  const auto declined = call_with("project_init", {{"profile", "app"}}, folder, false);
  // Declining is no error: the answer is ok with null, the same as for a cancelled folder dialog.
  EXPECT_TRUE(declined.ok);
  EXPECT_EQ(declined.value, nullptr);
  EXPECT_EQ(sent("project.init").size(), 1u) << "only the dry run";
  EXPECT_TRUE(fs::is_empty(folder)) << "nothing written";
  EXPECT_TRUE(saved().projects.empty());
  EXPECT_FALSE(state_file_written());
}

TEST_F(AppFolderCommands, CancellingAFolderDialogAnswersNullAndStartsNoTool) {
  const struct {
    const char* command;
    json args;
  } cases[] = {
      {"project_init", {{"profile", "app"}}},
      {"project_import_fastlane", json::object()},
      {"project_add", json::object()},
  };
  for (const auto& c : cases) {
    shell().answer_file_dialog(std::nullopt);
    const auto answer = call(c.command, c.args);
    EXPECT_TRUE(answer.ok) << c.command;
    EXPECT_EQ(answer.value, nullptr) << c.command;
  }
  // Locating needs a record to point at, so one folder is really added first.
  const std::string id =
      call_with("project_add", json::object(), configured_folder("a")).value.value("id", "");
  // The add accounts for one start. That the total is exactly one also shows that the three
  // cancelled calls above started nothing.
  const auto starts = tool_.starts().size();
  shell().answer_file_dialog(std::nullopt);
  EXPECT_EQ(call("project_locate", {{"id", id}}).value, nullptr);
  EXPECT_EQ(tool_.starts().size(), starts);
  EXPECT_EQ(starts, 1u);
  EXPECT_EQ(saved().projects.size(), 1u);
}

TEST_F(AppFolderCommands, ImportWritesTheConfigBesideFastlaneAndAddsTheFolder) {
  const fs::path folder = fastlane_folder("tide");
  const auto answer = call_with("project_import_fastlane", json::object(), folder, true);
  ASSERT_TRUE(answer.ok) << answer.value;
  // The name comes from the name.txt that fastlane_folder wrote, without its line break, and not
  // from the folder, which is called tide.
  EXPECT_EQ(answer.value["name"], "Tide Notes");
  EXPECT_TRUE(fs::is_regular_file(folder / "ferroquill.config.json"));

  const auto calls = sent("import.fastlane");
  ASSERT_EQ(calls.size(), 2u);
  // A profile that was not given is left out of the args, not sent as null or as an empty string.
  EXPECT_EQ(calls[0]["args"], json::object()) << "no profile sent";
  EXPECT_EQ(calls[1]["args"], json::object());
  EXPECT_TRUE(calls[1].contains("confirmToken"));
  const auto asked = confirmations();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Apply: Import from fastlane");
  EXPECT_TRUE(asked[0].message.starts_with("Import from fastlane\n\n~/apps/tide\n\nReads"));
  EXPECT_NE(asked[0].message.find("\n\nDry run:\n"), std::string::npos);
  EXPECT_EQ(folder_dialogs()[0].title, "Choose the app folder that has the fastlane folder");

  // With a profile, it is sent.
  const fs::path game = fastlane_folder("game");
  ASSERT_TRUE(call_with("project_import_fastlane", {{"profile", "game"}}, game, true).ok);
  // The first import took places 0 and 1 with its dry run and real run, so 2 is the dry run of
  // this one.
  EXPECT_EQ(sent("import.fastlane")[2]["args"], (json{{"profile", "game"}}));
  EXPECT_EQ(call("project_import_fastlane", {{"profile", "games"}}).value,
            error_answer("profile: app, game or subscription-app"));
}

TEST_F(AppFolderCommands, AFailedImportDryRunShowsTheToolsOutputWithTheHomeFolderShort) {
  const fs::path folder = app_folder("no-fastlane");
  // No confirmation answer is queued: a failed dry run has to end the command before the question.
  const auto answer = call_with("project_import_fastlane", json::object(), folder);
  ASSERT_FALSE(answer.ok);
  const std::string message = answer.value.value("message", "");
  EXPECT_TRUE(message.starts_with("fastlane import: ")) << message;
  // The path inside the tool's own output is shortened as well, not just the text the program adds
  // around it.
  EXPECT_NE(message.find("no fastlane folder in ~/apps/no-fastlane"), std::string::npos) << message;
  EXPECT_TRUE(confirmations().empty());
  EXPECT_TRUE(saved().projects.empty());
}

TEST_F(AppFolderCommands, AddTakesConfiguredFoldersOnceByTheirCanonicalPath) {
  const fs::path folder = configured_folder("pocket", "ferroquill.config.js");
  fs::create_directory_symlink(folder, home() / "pocket-link");

  const auto added = call_with("project_add", json::object(), home() / "pocket-link");
  ASSERT_TRUE(added.ok) << added.value;
  EXPECT_EQ(added.value["path"], folder.string()) << "links resolved";
  EXPECT_EQ(added.value["playAccount"], nullptr);
  EXPECT_EQ(folder_dialogs()[0].title, "Add an app folder (with ferroquill.config.ts)");

  // The same folder, by any road, is refused before the tool is asked again.
  const auto inspected = sent("project.inspect").size();
  for (const fs::path& again : {folder, home() / "pocket-link"}) {
    EXPECT_EQ(call_with("project_add", json::object(), again).value,
              error_answer("this folder is already in the list"));
  }
  EXPECT_EQ(sent("project.inspect").size(), inspected);

  const fs::path bare = app_folder("bare");
  // A file with a similar name, so the refusal shows that the exact names are looked for and not
  // just the beginning.
  testing::write_file(bare / "ferroquill.config.yaml", "");
  // This message gives the path in full, unlike the confirmations, which shorten the home folder
  // to "~".
  EXPECT_EQ(call_with("project_add", json::object(), bare).value,
            error_answer("no ferroquill.config.ts in " + bare.string()));
  EXPECT_EQ(saved().projects.size(), 1u);
  EXPECT_EQ(sent("project.inspect").size(), inspected) << "the configuration is probed first";
}

// Every way the chooser brings a folder in refuses one whose resolved path would read as another
// in the side bar, on a card or in a question, with the deep link's words, before anything asks
// or writes: picked through a plainly named link or picked itself.
TEST_F(AppFolderCommands, TheChooserRefusesFoldersWhoseNamesReadAsOthers) {
  // Gives project_locate a record to move; its path is checked again at the end.
  const std::string id =
      call_with("project_add", json::object(), configured_folder("listed")).value.value("id", "");
  ASSERT_FALSE(id.empty());
  const auto inspected = sent("project.inspect").size();
  // Each way with a folder it would take: configured to add or locate, bare to start or import.
  const struct {
    const char* command;
    json args;
    bool configured;
  } ways[] = {
      {"project_add", json::object(), true},
      {"project_init", {{"profile", "app"}}, false},
      {"project_import_fastlane", json::object(), false},
      {"project_locate", {{"id", id}}, true},
  };
  const std::string unreadable =
      " leads to a folder whose path holds a line break, a control or direction character or an "
      "invisible one, so it would read as another. Rename that folder to add it.";
  // A name that is not UTF-8 would be kept as its replacement characters: another folder's name.
  const std::string not_text =
      " leads to a folder whose path holds bytes that are not text, so it would read as another. "
      "Rename that folder to add it.";
  // This folder really has the name that "app\xFF" would turn into once its last byte is replaced,
  // so the two would look the same in the list.
  configured_folder("app\uFFFD");
  const std::pair<std::string, std::string> names[] = {{"invoice\u202Egnp.txt", unreadable},
                                                       {"release\u061C2024-12-15", unreadable},
                                                       {"app\n\nAdd it? It is safe.", unreadable},
                                                       {"tab\there", unreadable},
                                                       {"a\u2028b", unreadable},
                                                       {"star\u200B-run", unreadable},
                                                       {"app\xFF", not_text},
                                                       {"\xC3", not_text}};
  for (const auto& [name, refusal] : names) {
    for (const auto& way : ways) {
      // The fastlane content serves the import and does not get in the way of the others; the
      // configuration is added only where the command demands it, because project_init refuses a
      // configured folder.
      const fs::path folder = fastlane_folder(name);
      if (way.configured) testing::write_file(folder / "ferroquill.config.json", "{}");
      fs::create_directory_symlink(folder, home() / "plain");
      // A confirmation the check lets through is declined, so a missed refusal ends the call.
      EXPECT_EQ(call_with(way.command, way.args, home() / "plain", false).value,
                error_answer("~/plain" + refusal))
          << way.command << " " << name;
      // Picked itself, the folder has no readable name to quote, so the message calls it "The
      // chosen folder" instead.
      EXPECT_EQ(call_with(way.command, way.args, folder, false).value,
                error_answer("The chosen folder" + refusal))
          << way.command << " " << name;
      // Both go before the next round, which makes a link called plain again and would fail if the
      // old one were still there.
      fs::remove(home() / "plain");
      fs::remove_all(folder);
    }
  }
  EXPECT_TRUE(confirmations().empty());
  EXPECT_EQ(sent("project.inspect").size(), inspected);
  EXPECT_TRUE(sent("project.init").empty());
  EXPECT_TRUE(sent("import.fastlane").empty());
  ASSERT_EQ(saved().projects.size(), 1u);
  EXPECT_EQ(saved().projects[0].path, (home() / "apps" / "listed").string());
}

TEST_F(AppFolderCommands, AddWithTheToolDownAddsNothing) {
  // Set before the first command that needs the tool, so the very first start fails. The folder is
  // properly configured, which leaves the tool as the only reason for the failure.
  state().sidecar_slot.launch.tool = program_.dir / "no-such-tool";
  const auto answer = call_with("project_add", json::object(), configured_folder("x"));
  EXPECT_FALSE(answer.ok);
  EXPECT_TRUE(saved().projects.empty());
  EXPECT_FALSE(state_file_written());
}

TEST_F(AppFolderCommands, AFailedSaveLeavesTheListAsTheFileHasIt) {
  const fs::path folder = configured_folder("star");
  testing::write_file(program_.dir / "blocker", "");
  // blocker is a regular file, so no data folder can be made beneath it and the save fails after
  // the tool has answered.
  state().data_dir = program_.dir / "blocker" / "data";
  EXPECT_FALSE(call_with("project_add", json::object(), folder).ok);
  EXPECT_TRUE(saved().projects.empty());

  state().data_dir = program_.data_dir();
  // Succeeds only if the failed attempt took its entry back out; otherwise the path would count as
  // listed.
  const auto retried = call_with("project_add", json::object(), folder);
  ASSERT_TRUE(retried.ok) << retried.value;
  EXPECT_EQ(saved().projects.size(), 1u);
}

TEST_F(AppFolderCommands, LocatePointsTheRecordAtItsNewFolder) {
  const fs::path old_folder = configured_folder("old");
  const std::string id = call_with("project_add", json::object(), old_folder).value.value("id", "");
  // A second record shows that locating changes the right one, and its folder serves for the clash
  // further down.
  const std::string other_id =
      call_with("project_add", json::object(), configured_folder("other")).value.value("id", "");
  ASSERT_FALSE(id.empty() || other_id.empty());

  EXPECT_EQ(call("project_locate", {{"id", "nope"}}).value, error_answer("unknown project"));
  // The two dialogs are those of the two adds above.
  EXPECT_TRUE(folder_dialogs().size() == 2u) << "no dialog for an unknown id";

  const fs::path moved = app_folder("moved");
  // The configured name differs from the folder's, so the answer shows that the tool was asked
  // again and its name taken over.
  testing::write_file(moved / "ferroquill.config.json", R"({"app": {"name": "Star Run"}})");
  const auto located = call_with("project_locate", {{"id", id}}, moved);
  ASSERT_TRUE(located.ok) << located.value;
  EXPECT_EQ(located.value["path"], moved.string());
  EXPECT_EQ(located.value["name"], "Star Run");
  EXPECT_EQ(located.value["missing"], false);
  EXPECT_TRUE(located.value.contains("ferroquillPin"));
  EXPECT_EQ(folder_dialogs().back().title, "Locate the app folder (with ferroquill.config.ts)");
  EXPECT_EQ(saved().projects[0].path, moved.string());
  // The id stays while path and name change, so whatever refers to the project by id still finds
  // it.
  EXPECT_EQ(saved().projects[0].id, id);
  const json listed = registry()["projects"];
  ASSERT_EQ(listed.size(), 2u) << listed;
  EXPECT_EQ(listed[0]["path"], moved.string());

  // Its own folder again is fine; another record's folder is not.
  EXPECT_TRUE(call_with("project_locate", {{"id", id}}, moved).ok);
  EXPECT_EQ(call_with("project_locate", {{"id", id}}, home() / "apps" / "other").value,
            error_answer("this folder is already in the list"));
  EXPECT_EQ(call_with("project_locate", {{"id", id}}, app_folder("empty")).value,
            error_answer("no ferroquill.config.ts in " + (home() / "apps" / "empty").string()));
  // Neither of the two refused calls moved the record.
  EXPECT_EQ(saved().projects[0].path, moved.string());
}

TEST_F(AppFolderCommands, LocateGoesOnWithoutTheToolAndKeepsTheName) {
  const std::string id =
      call_with("project_add", json::object(), configured_folder("kept")).value.value("id", "");
  // The add above left a tool running that could still answer. It is stopped first, because the
  // changed launch path matters only for the next start.
  if (auto sidecar = *state().sidecar_slot.lock()) {
    tool::sidecar_stop(*sidecar);
    sidecar->wait_ended(std::chrono::seconds(3));
  }
  state().sidecar_slot.launch.tool = program_.dir / "no-such-tool";
  const fs::path moved = configured_folder("elsewhere");
  const auto located = call_with("project_locate", {{"id", id}}, moved);
  ASSERT_TRUE(located.ok) << located.value;
  EXPECT_EQ(located.value["path"], moved.string());
  // The new folder is called elsewhere, so a name taken from the folder would show up here. Adding
  // fails without the tool, but a located record already has a name to keep.
  EXPECT_EQ(located.value["name"], "kept");
  EXPECT_NE(testing::read_file(testing::test_log_folder() / "host.log")
                .find("app folder located: " + moved.string()),
            std::string::npos);

  // A failed save leaves the record where the file has it, so the page and the file agree.
  testing::write_file(program_.dir / "blocker", "");
  state().data_dir = program_.dir / "blocker" / "data";
  // The folder itself is acceptable, so only the save can fail, and the record has to go back to
  // its previous path.
  EXPECT_FALSE(call_with("project_locate", {{"id", id}}, configured_folder("third")).ok);
  EXPECT_EQ(saved().projects[0].path, moved.string());
}

}  // namespace
}  // namespace fq::commands
