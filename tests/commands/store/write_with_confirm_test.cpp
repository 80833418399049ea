// write_with_confirm through the dispatcher on the headless shell, against the stand-in tool.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "commands/tool_session.hpp"
#include "confirm/canonical_json.hpp"
#include "support/store_program.hpp"
#include "tool/sidecar.hpp"
#include "util/output_tail.hpp"
#include "util/paths.hpp"

namespace fq::commands {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using testing::kStarRunIos;

// Store ids for a folder that is tied to both stores, so that one project can take App Store and
// Google Play methods alike.
const json kStarRunBothStores = {
    {"apple", {{"appId", "6450001234"}, {"bundleId", "com.demostudio.starrun"}}},
    {"play", {{"packageName", "com.demostudio.starrun"}}}};

// The helpers queue the user's click before they send the command, because the dialog opens and is
// answered while the command is still running. They check the outcome with EXPECT, so the answer
// is returned even after a failed check and the test goes on to show more.
class ConfirmedWrites : public testing::StoreProgram {
 protected:
  // The app folders lie in the home folder, so the tool's answers name paths the dialog must
  // show with "~".
  ConfirmedWrites() { state().home_dir = home(); }

  std::string home() const { return p_.folder.root.path().string(); }

  // Queues no click and checks nothing, which suits calls that should end before a dialog opens. A
  // test that expects a dialog has to queue the answer itself.
  platform::Answer write(json args) { return call("write_with_confirm", std::move(args)); }
  // For a write the user accepts. Stage "done" says that the confirmed call was made, not that it
  // succeeded; for that, look at "ok" inside "result".
  json done_write(json args) {
    p_.program.app.shell->answer_message_dialog(true);
    const auto answer = write(std::move(args));
    EXPECT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["stage"], "done") << answer.value;
    return answer.value;
  }
  // For a write the user turns down: the command itself still succeeds and reports "dialog" as the
  // stage where it stopped.
  json declined_write(json args) {
    p_.program.app.shell->answer_message_dialog(false);
    const auto answer = write(std::move(args));
    EXPECT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["stage"], "dialog") << answer.value;
    return answer.value;
  }

  // The shell records dialogs of several kinds in one list. Only message dialogs are kept, in the
  // order they were shown, so an index matches the order of the writes.
  std::vector<platform::MessageDialog> dialogs() const {
    std::vector<platform::MessageDialog> shown;
    for (const auto& dialog : p_.program.app.shell->dialogs()) {
      if (const auto* message = std::get_if<platform::MessageDialog>(&dialog)) {
        shown.push_back(*message);
      }
    }
    return shown;
  }

  // Texts of the live App Store listing whose new text names a file in the home folder.
  json listing_args() const {
    // The tool takes "fields" as JSON text inside the JSON arguments, hence the dump() below.
    const json fields = {{"promotionalText", "Notes: " + home() + "/app/notes.txt"}};
    return {{"store", "apple"}, {"lang", "en-US"}, {"fields", fields.dump()}};
  }
};

// Names come out sorted, since json orders its members: an answer with stage, confirmed and dryRun
// gives confirmed, dryRun, stage. Comparing the full list also fails on a member that should not
// be there.
std::vector<std::string> member_names(const json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  return names;
}

TEST_F(ConfirmedWrites, RefusesWhatIsNoWriteOfAnAppFolderBeforeTheDryRun) {
  const std::string apple = add_apple();
  const std::string play = add_play();
  const std::string folder = add_project(apple, std::nullopt);
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  // The rows also fix the order of the checks. The method comes first, then the arguments, then
  // the target: "store:" together with text for arguments complains about the arguments, and only
  // with acceptable arguments about the target. Unlike in sidecar_call, "args" stands beside the
  // method here and not inside "params".
  const struct {
    json args;
    std::string message;
  } rows[] = {
      {{{"method", "apple.status"}, {"projectId", folder}},
       "apple.status is not a write method of an app folder"},
      {{{"method", "system.tools"}, {"projectId", folder}},
       "system.tools is not a write method of an app folder"},
      {{{"method", "session.hello"}, {"projectId", folder}},
       "session.hello is not a write method of an app folder"},
      {{{"method", "project.init"}, {"projectId", folder}},
       "project.init is not a write method of an app folder"},
      {{{"method", "import.fastlane"}, {"projectId", folder}},
       "import.fastlane is not a write method of an app folder"},
      // The method is judged before the arguments and the target.
      {{{"method", "no.such"}, {"projectId", "store:"}, {"args", json::array()}},
       "no.such is not a write method of an app folder"},
      {{{"method", "listing.set"}, {"projectId", folder}, {"args", json::array()}},
       "args must be an object"},
      {{{"method", "listing.set"}, {"projectId", "store:"}, {"args", "x"}},
       "args must be an object"},
      {{{"method", "project.edit"}, {"projectId", store}},
       "store-only apps are read-only for this: link a folder to change it"},
      {{{"method", "owner.apple_submit"}, {"projectId", store}},
       "store-only apps are read-only for this: link a folder to change it"},
      {{{"method", "listing.set"}, {"projectId", "store:"}}, "store target: bad part ''"},
      {{{"method", "listing.set"}, {"projectId", "store:ios:" + play + ":" + kStarRunIos}},
       "store app: not an App Store Connect account"},
      {{{"method", "listing.set"}, {"projectId", "0123456789abcdef"}}, "unknown project"},
      // Only the whole prefix marks a store-only app.
      {{{"method", "listing.set"}, {"projectId", "store"}}, "unknown project"},
      {{{"method", "listing.set"}, {"projectId", folder}, {"job", "bad job!"}}, "bad job id"},
  };
  for (const auto& row : rows) {
    // No click is queued, as each row has to end before the user is asked.
    const auto answer = write(row.args);
    EXPECT_FALSE(answer.ok) << row.args;
    EXPECT_EQ(answer.value, (ordered_json{{"code", -1}, {"message", row.message}})) << row.args;
  }
  // A refusal has to come before the dry run, so not even a harmless request may show up for these
  // methods.
  for (const char* method : {"listing.set", "project.edit", "owner.apple_submit", "apple.status",
                             "project.init", "import.fastlane", "system.tools"}) {
    EXPECT_TRUE(sent(method).empty()) << method;
  }
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(ConfirmedWrites, AFailedDryRunIsAnsweredWithoutADialog) {
  // A folder without accounts, so the request checked at the end has no credentials either.
  const std::string folder = add_project(std::nullopt, std::nullopt);
  // Without arguments the tool cannot tell which listing to change.
  const auto answer = write({{"method", "listing.set"}, {"projectId", folder}, {"job", "w-1"}});
  // The command counts as successful although the dry run failed. A caller learns of the failure
  // from the stage and from "ok" inside "dryRun", not from an error.
  ASSERT_TRUE(answer.ok) << answer.value;
  EXPECT_EQ(member_names(answer.value), (std::vector<std::string>{"confirmed", "dryRun", "stage"}));
  EXPECT_EQ(answer.value["confirmed"], false);
  EXPECT_EQ(answer.value["stage"], "dry-run");
  EXPECT_EQ(answer.value["dryRun"]["ok"], false);
  EXPECT_EQ(answer.value["dryRun"]["error"], "store: play or apple");
  EXPECT_TRUE(dialogs().empty());
  // The one request is the dry run. Arguments the caller left out arrive as an empty object.
  EXPECT_EQ(sent("listing.set"),
            (std::vector<json>{
                {{"args", json::object()}, {"dryRun", true}, {"project", home() + "/app"}}}));
}

TEST_F(ConfirmedWrites, ADeclinedDialogSendsNoConfirmedCall) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  // The listing text names a file in the home folder, which puts that path into what the tool
  // prints.
  const json answer =
      declined_write({{"method", "listing.set"}, {"projectId", folder}, {"args", listing_args()}});
  EXPECT_EQ(member_names(answer), (std::vector<std::string>{"confirmed", "dryRun", "stage"}));
  EXPECT_EQ(answer["confirmed"], false);
  const json dry_run = answer["dryRun"];
  EXPECT_EQ(dry_run["ok"], true);

  const auto requests = sent("listing.set");
  // One request means that the dry run was the only call. Its member list has no confirmToken, as
  // a token belongs to the confirmed call alone.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(member_names(requests[0]),
            (std::vector<std::string>{"args", "credentials", "dryRun", "project"}));
  EXPECT_EQ(requests[0]["args"], listing_args());
  EXPECT_EQ(requests[0]["dryRun"], true);

  // The tool's command and output name the home folder; the dialog's message says "~".
  const std::string command = dry_run["command"];
  const std::string output = dry_run["output"];
  // Both texts must really contain the home folder; otherwise the later check that the dialog
  // hides it would pass without proving anything.
  ASSERT_NE(command.find(home()), std::string::npos);
  ASSERT_NE(output.find(home()), std::string::npos);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Apply: Change the live listing");
  EXPECT_EQ(shown[0].ok_label, "Apply");
  EXPECT_EQ(shown[0].cancel_label, "Cancel");
  EXPECT_EQ(shown[0].parent, "main");
  // The home folder is replaced in the finished message, after the command and the tail of the
  // output have been put in, so it is hidden in both. With a home of /tmp/h,
  // "/tmp/h/app/notes.txt" is shown as "~/app/notes.txt".
  EXPECT_EQ(shown[0].message,
            util::replace_home_folder(
                "Change the live listing \u00b7 App\n\nChanges listing fields of one language "
                "straight on a store.\n\nThis changes your store records (not public until you "
                "submit or release it).\nIt replaces what is there now.\n\nDry run (" +
                    command + "):\n" + util::output_tail(output),
                home()));
  EXPECT_EQ(shown[0].message.find(home()), std::string::npos);
  EXPECT_NE(shown[0].message.find("~/app/notes.txt"), std::string::npos);
}

// Four writes are declined one after another, and shown[i] is the dialog of the i-th. They cover a
// change users get right away, a submission for review, a change to local files and a form filled
// in the browser; each must state its own reach in words.
TEST_F(ConfirmedWrites, DialogsSayWhatEachKindOfChangeReaches) {
  const std::string apple = add_apple();
  const std::string play = add_play();
  const std::string folder = add_project(apple, play, kStarRunBothStores);
  const json rollout = {{"action", "percent"}, {"percent", 50}, {"track", "production"}};
  declined_write({{"method", "owner.play_rollout"}, {"projectId", folder}, {"args", rollout}});
  declined_write({{"method", "owner.apple_submit"}, {"projectId", folder}});
  declined_write({{"method", "apple.build"}, {"projectId", folder}, {"args", nullptr}});
  declined_write({{"method", "console.fill"},
                  {"projectId", folder},
                  {"args", {{"form", "apple-age-rating"}}}});

  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].title, "Owner action: Staged rollout");
  EXPECT_EQ(shown[0].ok_label, "Yes: Staged rollout");
  // Only the beginning is compared: the command and output of the dry run follow the bracket and
  // are checked in full by the declined listing test.
  EXPECT_TRUE(shown[0].message.starts_with(
      "Staged rollout \u00b7 App\n\nRaises, halts, resumes or completes the staged rollout on a "
      "track.\n\nThis is your decision: it changes what users get on the store right away. "
      "ferroquill does it only because you press the button below.\n\nDry run ("))
      << shown[0].message;
  EXPECT_EQ(shown[1].title, "Owner action: Submit for review");
  EXPECT_EQ(shown[1].ok_label, "Yes: Submit for review");
  EXPECT_NE(shown[1].message.find("\n\nThis is your decision: it sends the app to the store's "
                                  "review."),
            std::string::npos)
      << shown[1].message;
  EXPECT_EQ(shown[2].title, "Apply: Build the archive");
  EXPECT_TRUE(shown[2].message.starts_with(
      "Build the archive \u00b7 App\n\nArchives and exports the iOS build.\n\nThis changes local "
      "files only.\n\nDry run ("))
      << shown[2].message;
  EXPECT_EQ(shown[3].title, "Fill in console: App Store age rating");
  EXPECT_EQ(shown[3].ok_label, "Open the browser");
  // Three answers are listed and one of them is left to the user, which is the 1 in "1 for you".
  EXPECT_NE(shown[3].message.find("\nAnswers (1 for you):\n- Cartoon or fantasy violence: "
                                  "Infrequent/Mild\n- Simulated gambling: None\n- "
                                  "User-generated content: you answer this\n"),
            std::string::npos)
      << shown[3].message;

  // Null arguments go to the tool as an empty object; nothing was confirmed.
  EXPECT_EQ(sent("apple.build").at(0)["args"], json::object());
  // One request each, the dry run: declining held back the confirmed call for every kind of write.
  for (const char* method :
       {"owner.play_rollout", "owner.apple_submit", "apple.build", "console.fill"}) {
    EXPECT_EQ(sent(method).size(), 1u) << method;
  }
}

TEST_F(ConfirmedWrites, TheConfirmedCallCarriesATokenTheToolSpendsOnce) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  const json answer = done_write(
      {{"method", "listing.set"}, {"projectId", folder}, {"args", listing_args()}, {"job", "w"}});
  // "result" is present only when the confirmed call was made; a declined write or a failed dry
  // run has no such member.
  EXPECT_EQ(member_names(answer),
            (std::vector<std::string>{"confirmed", "dryRun", "result", "stage"}));
  EXPECT_EQ(answer["confirmed"], true);
  EXPECT_EQ(answer["dryRun"]["ok"], true);
  EXPECT_EQ(answer["result"]["ok"], true) << answer["result"];

  const auto requests = sent("listing.set");
  ASSERT_EQ(requests.size(), 2u);
  const json& confirmed = requests[1];
  // The confirmed request is the dry run's with two differences: it carries a token and "dryRun"
  // is false. Arguments, credentials and project must stay the same, so that what is carried out
  // is what the user was shown.
  EXPECT_EQ(member_names(confirmed),
            (std::vector<std::string>{"args", "confirmToken", "credentials", "dryRun", "project"}));
  EXPECT_EQ(confirmed["dryRun"], false);
  EXPECT_EQ(confirmed["args"], requests[0]["args"]);
  EXPECT_EQ(confirmed["credentials"], requests[0]["credentials"]);
  EXPECT_EQ(confirmed["project"], home() + "/app");
  // Both calls report their progress under the caller's job name.
  std::set<std::string> reporting;
  for (const auto& event : p_.program.app.shell->events()) {
    // Events without a job count as an empty name and are passed over. A request may report many
    // times, but the set keeps each id once, so two entries stand for the dry run and the
    // confirmed call.
    if (event.event == "sidecar-progress" && event.payload.value("job", "") == "w") {
      reporting.insert(event.payload["params"]["requestId"].dump());
    }
  }
  EXPECT_EQ(reporting.size(), 2u);

  // The same call once more, token and all: the tool refuses it and the store stays as it is.
  try {
    // The recorded request goes straight to the tool, past write_with_confirm with its new dry run
    // and new token. The refusal therefore comes from the tool, which remembers the tokens it has
    // taken.
    commands::ToolSession::open(state()).call("listing.set", confirmed);
    ADD_FAILURE() << "a replayed token was taken";
  } catch (const commands::CommandError& error) {
    EXPECT_EQ(error.code(), -32010);
    EXPECT_EQ(error.message(), "confirm token already used");
    // The reason in the data lets a caller recognise a reused token without reading the message.
    EXPECT_EQ(error.data(), (json{{"reason", "reused"}}));
  }
}

TEST_F(ConfirmedWrites, AConfirmedCallThatFailsIsStillDone) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  // Star Run's version is in review: the plan names the blocker, the real call fails on it.
  const json answer = done_write({{"method", "owner.apple_submit"}, {"projectId", folder}});
  // The user did agree, so "confirmed" stays true; the failure appears only in "result". The
  // passed dry run before it shows that a good plan does not promise a good outcome.
  EXPECT_EQ(answer["confirmed"], true);
  EXPECT_EQ(answer["dryRun"]["ok"], true) << answer["dryRun"];
  EXPECT_EQ(answer["result"]["ok"], false) << answer["result"];
}

// A listing change is a write that a store-only app may make, while project.edit and
// owner.apple_submit are refused for it. Having no folder name to show, its dialog uses the bundle
// id, where a folder's dialog says "App".
TEST_F(ConfirmedWrites, AStoreOnlyAppChangesItsListingUnderItsOwnName) {
  const std::string apple = add_apple();
  const std::string store = "store:ios:" + apple + ":" + kStarRunIos;
  const json answer =
      done_write({{"method", "listing.set"}, {"projectId", store}, {"args", listing_args()}});
  EXPECT_EQ(answer["result"]["ok"], true) << answer["result"];

  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].message.starts_with("Change the live listing \u00b7 com.demostudio.starrun"))
      << shown[0].message;
  const auto requests = sent("listing.set");
  ASSERT_EQ(requests.size(), 2u);
  // "virtual" takes the place of "project", and the token is needed just as it is for a folder.
  EXPECT_EQ(member_names(requests[1]),
            (std::vector<std::string>{"args", "confirmToken", "credentials", "dryRun", "virtual"}));
  EXPECT_EQ(requests[1]["virtual"]["name"], "com.demostudio.starrun");
}

// The confirmed call is tied to its arguments through their canonical JSON text, which allows only
// safe integers, so 0.5 has none. The dry run needs no token and passes, which is why the error
// appears only after the user has clicked.
TEST_F(ConfirmedWrites, ANumberWithoutCanonicalTextFailsAtTheTokenAfterTheClick) {
  const std::string apple = add_apple();
  const std::string folder = add_project(apple, std::nullopt);
  // The click is queued by hand because done_write would expect success.
  p_.program.app.shell->answer_message_dialog(true);
  const auto answer =
      write({{"method", "apple.build"}, {"projectId", folder}, {"args", {{"ratio", 0.5}}}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.value,
            (ordered_json{{"code", -1}, {"message", std::string(confirm::kOnlySafeIntegers)}}));
  // The dialog was shown and accepted, so the error did not come from an earlier check.
  EXPECT_EQ(dialogs().size(), 1u);
  // Only the dry run reached the tool.
  const auto requests = sent("apple.build");
  // The token is made before the confirmed call is sent, so a failure there leaves the tool with
  // the dry run alone and nothing is changed.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["dryRun"], true);
}

}  // namespace
}  // namespace fq::commands
