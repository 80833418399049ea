#include <gtest/gtest.h>

#include "util/os_error.hpp"
#include "util/output_tail.hpp"
#include "util/paths.hpp"
#include "util/utf8.hpp"

namespace fq::util {
namespace {

std::string numbered_lines(int from, int to, std::string_view separator) {
  std::string text;
  for (int i = from; i <= to; ++i) text += std::to_string(i) + std::string(separator);
  return text;
}

TEST(OutputTail, KeepsTheLastNonBlankLinesWithACount) {
  std::string output;
  for (int i = 1; i <= 30; ++i) output += std::to_string(i) + "\r\n  \n";
  std::string expected = "(2 earlier lines in the app log)\n" + numbered_lines(3, 30, "\n");
  expected.pop_back();
  EXPECT_EQ(output_tail(output), expected);
}

TEST(OutputTail, CutsByCharactersNotBytes) {
  const std::string line_2400(2400, 'x');
  EXPECT_EQ(output_tail(line_2400), line_2400);
  EXPECT_EQ(output_tail("y" + line_2400 + "\n"), "..." + line_2400);
  // 2401 two-byte characters keep 2400 whole characters.
  std::string wide;
  for (int i = 0; i < 2401; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(output_tail(wide), "..." + wide.substr(2));
  EXPECT_EQ(output_tail(" \n\t\n"), "");
  EXPECT_EQ(output_tail(""), "");
}

TEST(DisplayPath, ReplacesTheHomeFolderOnlyAsAWholePathPart) {
  const struct {
    const char* path;
    std::optional<std::string> home;
    const char* shown;
  } cases[] = {
      {"/home/al/apps/x", "/home/al/", "~/apps/x"},
      {"/home/al", "/home/al", "~"},
      {"/home/alice/x", "/home/al", "/home/alice/x"},
      {"/home/al/a and /home/al/b", "/home/al", "~/a and ~/b"},
      {"/home/al/x", "/", "/home/al/x"},
      {"/home/al/x", std::nullopt, "/home/al/x"},
      {"C:\\Users\\al\\x", "C:\\Users\\al\\", "~\\x"},
      {"cwd /home/al, ok", "/home/al", "cwd ~, ok"},
      {"in /home/al: no", "/home/al", "in ~: no"},
      {"(/home/al)", "/home/al", "(~)"},
      {"[/home/al]", "/home/al", "[~]"},
      {"{/home/al}", "/home/al", "{~}"},
      {"\"/home/al\"", "/home/al", "\"~\""},
      {"'/home/al'", "/home/al", "'~'"},
      {"/home/al; rm", "/home/al", "~; rm"},
      {"/home/al and x", "/home/al", "~ and x"},
      {"/home/al\tx", "/home/al", "~\tx"},
      {"/home/al.bak", "/home/al", "/home/al.bak"},
      {"/home/al-2/x", "/home/al", "/home/al-2/x"},
      {"/home/al_x", "/home/al", "/home/al_x"},
  };
  for (const auto& c : cases) EXPECT_EQ(display_path(c.path, c.home), c.shown) << c.path;
}

TEST(PathToText, ReplacesInvalidBytes) {
  EXPECT_EQ(path_to_text(std::filesystem::path("/tmp/a\xFFz")), "/tmp/a\xEF\xBF\xBDz");
  EXPECT_EQ(path_to_text(std::nullopt), std::nullopt);
}

TEST(Utf8, ValidatesAndRepairs) {
  EXPECT_TRUE(is_valid_utf8("plain \xC3\xA9 \xF0\x9F\x98\x80"));
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    EXPECT_TRUE(is_valid_utf8(to_utf8_lossy(bad)));
  }
  EXPECT_EQ(first_scalars("a\xC3\xA9z", 2), "a\xC3\xA9");
  EXPECT_EQ(last_scalars("a\xC3\xA9z", 2), "\xC3\xA9z");
}

TEST(OsError, NamesTheNumber) {
  EXPECT_EQ(os_error_text(2), "No such file or directory (os error 2)");
  EXPECT_EQ(file_error_text("/x", 13), "/x: Permission denied (os error 13)");
}

}  // namespace
}  // namespace fq::util
