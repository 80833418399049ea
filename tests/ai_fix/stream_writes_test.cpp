#include "ai_fix/stream_writes.hpp"

#include <gtest/gtest.h>

namespace fq::ai_fix {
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

}  // namespace
}  // namespace fq::ai_fix
