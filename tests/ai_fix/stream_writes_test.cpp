#include "ai_fix/stream_writes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "support/temp_dir.hpp"

namespace fq::ai_fix {

// A failed comparison shows the path, not the bytes of the struct.
void PrintTo(const RepositoryPath& path, std::ostream* out) {
  *out << '"' << path.path << '"' << (path.behind_link ? " behind a link" : "");
}

namespace {

using Names = std::vector<std::string>;

// A write is done when the result of its tool use comes; only then does the file hold what the
// assistant wrote.
TEST(StreamWrites, ReportsEachWriteWhenItStartsAndWhenItsResultComes) {
  const struct {
    std::string line;
    Names started;
    Names finished;
  } rows[] = {
      {R"({"type":"assistant","message":{"content":[)"
       R"({"type":"tool_use","id":"r","name":"Read","input":{"file_path":"read.txt"}},)"
       R"({"type":"tool_use","id":"e","name":"Edit","input":{"file_path":"a.txt"}},)"
       R"({"type":"tool_use","name":"Write","input":{"file_path":"no-id.txt"}}]}})",
       {"a.txt", "no-id.txt"},
       {}},
      {R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"r"}]}})",
       {},
       {}},
      {R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"e"}]}})",
       {},
       {"a.txt"}},
      // A result comes once: a second one for the same use tells nothing.
      {R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"e"}]}})",
       {},
       {}},
      // The assistant's own words never finish a write.
      {R"({"type":"assistant","message":{"content":[{"type":"tool_result","tool_use_id":"w"}]}})",
       {},
       {}},
      {R"({"type":"assistant","message":{"content":[)"
       R"({"type":"tool_use","id":"w","name":"Write","input":{"file_path":"b.txt"}}]}})",
       {"b.txt"},
       {}},
      {R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":"w"},)"
       R"({"type":"tool_result","tool_use_id":"unknown"}]}})",
       {},
       {"b.txt"}},
  };
  StreamWrites writes;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const WriteNews news = writes.take(row.line);
    EXPECT_EQ(news.started, row.started);
    EXPECT_EQ(news.finished, row.finished);
  }
  EXPECT_TRUE(writes.told());
}

// A write whose name passes through a link in the repository keeps that name, wherever the link
// leads, so that it is named and never undone through the link. Links on the way to the repository
// are followed, and so is a link by which the app folder itself was given; a name outside the top
// folder is none.
TEST(RepositoryPath, KeepsTheNameOfEveryWriteThroughALinkInTheRepository) {
  const testing::TempDir dir;
  const auto top = dir / "repo";
  const auto app = top / "app";
  std::filesystem::create_directories(app);
  std::filesystem::create_directories(top / "shared");
  std::filesystem::create_directories(top / "other/.ferroquill");
  std::filesystem::create_directories(dir / "outside");
  std::filesystem::create_directory_symlink(dir / "outside", app / "out");
  std::filesystem::create_directory_symlink(top / "shared", app / "in");
  std::filesystem::create_directory_symlink("../other/.ferroquill", app / ".ferroquill");
  // As after the writes: the files the links name exist.
  std::ofstream(dir / "outside/secret.txt") << "written\n";
  std::ofstream(top / "shared/x.json") << "written\n";
  std::filesystem::create_symlink(dir / "outside/secret.txt", app / "secret.txt");
  std::filesystem::create_symlink("../shared/x.json", app / "notes.md");
  std::filesystem::create_directory_symlink(top, dir / "repo-link");
  std::filesystem::create_directory_symlink(app, top / "current");
  const struct {
    std::string named;
    std::optional<RepositoryPath> path;
  } rows[] = {
      {"a.txt", RepositoryPath{"app/a.txt", false}},
      {(app / "a.txt").string(), RepositoryPath{"app/a.txt", false}},
      {(dir / "repo-link/app/a.txt").string(), RepositoryPath{"app/a.txt", false}},
      {"../local.env", RepositoryPath{"local.env", false}},
      {"out/x.json", RepositoryPath{"app/out/x.json", true}},
      {(dir / "repo-link/app/out/deep/x.json").string(),
       RepositoryPath{"app/out/deep/x.json", true}},
      {"secret.txt", RepositoryPath{"app/secret.txt", true}},
      {"in/x.json", RepositoryPath{"app/in/x.json", true}},
      {(app / "in/deep/x.json").string(), RepositoryPath{"app/in/deep/x.json", true}},
      {".ferroquill/review.json", RepositoryPath{"app/.ferroquill/review.json", true}},
      {"notes.md", RepositoryPath{"app/notes.md", true}},
      {"../../outside/x.json", std::nullopt},
      {(dir / "outside/x.json").string(), std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(repository_path(row.named, app, top), row.path) << row.named;
  }
  EXPECT_EQ(repository_path("a.txt", top / "current", top), (RepositoryPath{"app/a.txt", false}));
}

}  // namespace
}  // namespace fq::ai_fix
