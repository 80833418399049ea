/*
 * Checks which bytes are accepted as a logo and how they come back. check_logo_image works on
 * bytes in memory and answers with a base64 data URL or an error text; read_logo_file does the
 * same for a path, with errors from the file system on top. The kind is taken from the first bytes
 * alone, so neither a file name nor a valid image behind them matters.
 */
#include "state/logo_image.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/special_files.hpp"
#include "support/temp_dir.hpp"

namespace fq::state {
namespace {

// Fills up with the letter x to exactly the given size; a longer start would be cut.
std::string padded(std::string start, std::size_t size) {
  start.resize(size, 'x');
  return start;
}

TEST(LogoImage, TheFirstBytesDecideTheKindAndTheSizeLimitHolds) {
  const std::string png = "\x89PNG";
  // Built by count, because zero bytes inside a plain literal would end the text early. The field
  // holds 0 in the accepted case too, so its value is not held against the real length.
  const std::string size_field(4, '\0');
  const std::string webp_start = "RIFF" + size_field + "WEBP";
  // The start of a WebP is 12 bytes, RIFF, four for the size and WEBP, and is refused on its own;
  // one more byte makes it pass. For PNG and JPEG the first bytes are enough. A full-size PNG
  // filled with x begins 89 50 4E 47 78 78, which gives iVBOR3h4.
  const struct {
    std::string bytes;
    const char* answer;  // the data URL's start, or the error
  } cases[] = {
      {png, "data:image/png;base64,iVBORw=="},
      {png + "not a PNG at all", "data:image/png;base64,iVBOR25vdCBhIFBORyBhdCBhbGw="},
      {"\x89PN", "logo: a PNG, JPEG or WebP image"},
      {"\xFF\xD8\xFF", "data:image/jpeg;base64,/9j/"},
      {"\xFF\xD8", "logo: a PNG, JPEG or WebP image"},
      {webp_start + "V", "data:image/webp;base64,UklGRgAAAABXRUJQVg=="},
      {webp_start, "logo: a PNG, JPEG or WebP image"},
      {"RIFF" + size_field + "WAVEfmt ", "logo: a PNG, JPEG or WebP image"},
      {"GIF89a", "logo: a PNG, JPEG or WebP image"},
      {"", "logo: a PNG, JPEG or WebP image"},
      {padded(png, kMaxLogoBytes), "data:image/png;base64,iVBOR3h4"},
      {padded(png, kMaxLogoBytes + 1), "logo: at most 256 KB"},
  };
  for (const auto& test : cases) {
    const auto answer = check_logo_image(test.bytes);
    const std::string text = answer.ok() ? answer.value() : answer.error();
    // Only the start is compared and printed, as the largest answer is hundreds of kilobytes long.
    EXPECT_TRUE(text.starts_with(test.answer)) << text.substr(0, 60) << " / " << test.answer;
  }
}

TEST(LogoImage, ALargeFileIsRefusedUnreadAndReadErrorsAreTheSystemsText) {
  testing::TempDir dir;
  // A sparse gigabyte: reading it would take long; its size alone refuses it.
  const auto huge = dir / "huge.png";
  testing::write_file(huge, "\x89PNG");
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  EXPECT_EQ(read_logo_file(huge).error(), "logo: at most 256 KB");

  const auto fits = dir / "fits.jpg";
  // Exactly the limit is still accepted.
  testing::write_file(fits, padded("\xFF\xD8\xFF", kMaxLogoBytes));
  EXPECT_TRUE(read_logo_file(fits).value().starts_with("data:image/jpeg;base64,/9j/"));

  EXPECT_EQ(read_logo_file(dir / "gone.png").error(), "No such file or directory (os error 2)");
  EXPECT_EQ(read_logo_file(dir.path()).error(), "Is a directory (os error 21)");
  // Neither a FIFO without a writer nor a device blocks or passes.
  for (const testing::SpecialFile kind : testing::kSpecialFiles) {
    const auto path = dir / "special.png";
    // One byte over the limit, so the oversized kind is refused by the smallest margin.
    testing::place_special_file(kind, path, kMaxLogoBytes + 1);
    EXPECT_EQ(read_logo_file(path).error(),
              testing::special_file_error(kind, "logo: at most 256 KB"))
        << testing::special_file_name(kind);
  }
}

}  // namespace
}  // namespace fq::state
