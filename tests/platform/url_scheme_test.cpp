/*
 * Runs register_url_scheme against a scratch applications folder and mimeapps.list and compares
 * the files it leaves. One call writes the desktop entry, adds a default handler line where the
 * scheme has none, and clears temporary files that earlier writes of these two files left behind.
 * A falsy result means success.
 */
#include "platform/linux/url_scheme.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace fq::platform::linux_desktop {
namespace {

using fq::testing::read_file;
using fq::testing::write_file;

TEST(UrlScheme, WritesTheHandlerEntry) {
  fq::testing::TempDir dir;
  ASSERT_FALSE(register_url_scheme(dir / "applications", dir / "mimeapps.list", "/opt/fq/bin"));
  const std::string entry = read_file(dir / "applications" / "dev.ferroquill.desktop.desktop");
  // The program path is quoted so that a path with spaces stays one argument; %u is where the
  // desktop puts the opened URL.
  EXPECT_NE(entry.find("Exec=\"/opt/fq/bin\" %u\n"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/ferroquill;\n"), std::string::npos);
  EXPECT_EQ(read_file(dir / "mimeapps.list"),
            "[Default Applications]\nx-scheme-handler/ferroquill=dev.ferroquill.desktop.desktop\n");
}

// A kill between a write's temporary file and its rename leaves that file; only ours go.
TEST(UrlScheme, RemovesWhatKilledWritesOfItsFilesLeft) {
  fq::testing::TempDir dir;
  const auto ours = {dir / "applications" / ".dev.ferroquill.desktop.desktop.tmp-0123456789abcdef",
                     dir / ".mimeapps.list.tmp-0123456789abcdef"};
  // Near misses: the first has the right suffix but another file's name, the second has our name
  // but upper-case hex digits. Both must stay, so the match covers the name and the exact form of
  // the suffix.
  const auto others = {dir / "applications" / ".other.desktop.tmp-0123456789abcdef",
                       dir / ".mimeapps.list.tmp-0123456789ABCDEF"};
  std::filesystem::create_directories(dir / "applications");
  for (const auto& path : ours) write_file(path, "left\n");
  for (const auto& path : others) write_file(path, "left\n");
  ASSERT_FALSE(register_url_scheme(dir / "applications", dir / "mimeapps.list", "/opt/fq/bin"));
  for (const auto& path : ours) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  for (const auto& path : others) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(UrlScheme, KeepsTheUsersOwnChoicesAndOtherLines) {
  fq::testing::TempDir dir;
  // The first case adds the line at the end of the existing section, before the next header; the
  // second leaves another program's handler in place; the third has no such section, so one is
  // appended after a blank line.
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"[Added Associations]\ntext/plain=a.desktop\n[Default Applications]\ntext/html=b.desktop\n"
       "[Removed Associations]\n",
       "[Added Associations]\ntext/plain=a.desktop\n[Default Applications]\ntext/html=b.desktop\n"
       "x-scheme-handler/ferroquill=dev.ferroquill.desktop.desktop\n[Removed Associations]\n"},
      {"[Default Applications]\nx-scheme-handler/ferroquill=other.desktop\n",
       "[Default Applications]\nx-scheme-handler/ferroquill=other.desktop\n"},
      {"[Added Associations]\nx=y.desktop\n",
       "[Added Associations]\nx=y.desktop\n\n[Default Applications]\n"
       "x-scheme-handler/ferroquill=dev.ferroquill.desktop.desktop\n"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the whole list, so nothing a former case registered carries over.
    write_file(dir / "mimeapps.list", c.before);
    ASSERT_FALSE(register_url_scheme(dir / "applications", dir / "mimeapps.list", "/x"));
    EXPECT_EQ(read_file(dir / "mimeapps.list"), c.after) << c.before;
  }
}

}  // namespace
}  // namespace fq::platform::linux_desktop
