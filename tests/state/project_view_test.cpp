/*
 * Checks what the program shows about an app folder: the stored project, whether its folder is
 * missing, and which version its package.json asks for. ferroquill_pin decides on the manifest's
 * text alone, while project_view looks at the disk, reads the manifest and passes on the pin it
 * finds. A manifest that cannot be used gives no pin and no error, so a damaged project folder can
 * still be shown.
 */
#include "state/project_view.hpp"

#include <gtest/gtest.h>

#include "support/special_files.hpp"
#include "support/temp_dir.hpp"
#include "util/json_document.hpp"

namespace fq::state {
namespace {

using nlohmann::json;

// For "dependencies" and "1.2.3" this gives {"dependencies":{"ferroquill":"1.2.3"}}. The pin is a
// json value and not a string, so that a case can also pass a number.
std::string package(const char* list, const json& pin) {
  return json{{list, {{"ferroquill", pin}}}}.dump();
}

TEST(FerroquillPin, PlainVersionsOtherThanOursAsWrittenInTheFile) {
  // Accepted are three numbers with an optional prefix and a simple suffix. The answer is the text
  // as written, spaces and prefix included. "~0.8.77" has the number of the running version and so
  // gives nothing. devDependencies is asked before dependencies; the second list counts only when
  // the first has no text for the package.
  const struct {
    std::string package_json;
    std::optional<std::string> pin;
  } cases[] = {
      {package("devDependencies", "^0.9.1"), "^0.9.1"},
      {package("dependencies", " ~v=1.2.3 "), " ~v=1.2.3 "},
      {package("devDependencies", "1.2.3-beta"), "1.2.3-beta"},
      {package("devDependencies", "~0.8.77"), std::nullopt},  // the program's own version
      {package("devDependencies", "latest"), std::nullopt},
      {package("devDependencies", "0.9"), std::nullopt},
      {package("devDependencies", "1.2.x"), std::nullopt},
      {package("devDependencies", "1.2.3.4"), std::nullopt},
      {package("devDependencies", "1.2.3-beta.1"), std::nullopt},
      {package("devDependencies", ">=1.2.3"), std::nullopt},
      {package("devDependencies", "1..3"), std::nullopt},
      {package("devDependencies", 123), std::nullopt},
      {package("peerDependencies", "1.2.3"), std::nullopt},
      {R"({"devDependencies": {"ferroquill": "^2.0.0"}, "dependencies": {"ferroquill": "3.0.0"}})",
       "^2.0.0"},
      // A value of another type falls through to the next list.
      {R"({"devDependencies": {"ferroquill": 2}, "dependencies": {"ferroquill": "3.0.0"}})",
       "3.0.0"},
      {R"({"devDependencies": ["ferroquill"], "dependencies": {"ferroquill": "3.0.0"}})", "3.0.0"},
      {"[1, 2]", std::nullopt},
      {"{not json", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // The running version is passed in, so the table does not change with each release.
    EXPECT_EQ(ferroquill_pin(c.package_json, "0.8.77"), c.pin) << c.package_json;
  }
}

TEST(ProjectView, ReadsTheFolderAndWritesEveryMemberInOrder) {
  testing::TempDir dir;
  testing::write_file(dir / "package.json", package("devDependencies", "^0.9.1"));
  const Project project{"0123456789abcdef", dir.path().string(),   "Star Run", "p1",
                        std::nullopt,       "2026-01-02T03:04:05Z"};
  const ProjectView view = project_view(project);
  EXPECT_FALSE(view.missing);
  // The account that is not set is written as null and not left out, and the pin follows the
  // stored members at the end.
  EXPECT_EQ(util::compact_text(write_project_view(view)),
            R"({"id":"0123456789abcdef","path":")" + dir.path().string() +
                R"(","name":"Star Run","playAccount":"p1","appleAccount":null,)"
                R"("added":"2026-01-02T03:04:05Z","missing":false,"ferroquillPin":"^0.9.1"})");

  // Only the path differs from the first project, so the changed result comes from the disk alone.
  Project gone = project;
  gone.path = (dir / "gone").string();
  const ProjectView missing = project_view(gone);
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(missing.ferroquill_pin, std::nullopt);

  // A file where the folder should be is missing too; a folder named package.json pins nothing.
  testing::write_file(dir / "file", "x");
  gone.path = (dir / "file").string();
  EXPECT_TRUE(project_view(gone).missing);
  std::filesystem::create_directories(dir / "sub" / "package.json");
  gone.path = (dir / "sub").string();
  // The folder itself exists, so the project is not missing; only the pin is.
  EXPECT_EQ(project_view(gone), (ProjectView{gone, false, std::nullopt}));
}

TEST(ProjectView, AManifestThatIsNoFileOrTooLargePinsNothingAndNeverBlocks) {
  testing::TempDir dir;
  const Project project{"0123456789abcdef", dir.path().string(), "Star Run",
                        std::nullopt,       std::nullopt,        ""};
  for (const testing::SpecialFile kind : testing::kSpecialFiles) {
    // Each kind takes the place of the manifest under the same name; the oversized one is 5 MiB.
    // The folder stays present in each case, so missing must remain false.
    testing::place_special_file(kind, dir / "package.json", 5 * 1024 * 1024);
    EXPECT_EQ(project_view(project), (ProjectView{project, false, std::nullopt}))
        << testing::special_file_name(kind);
  }
}

}  // namespace
}  // namespace fq::state
