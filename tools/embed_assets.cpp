// Build step: turns the built front end into a C++ source holding every file Brotli-compressed
// (22-bit window), sorted by key, so the program serves its pages without touching the disk.
// The policy file "csp.json" is not an asset: each page's Content-Security-Policy header is made
// from it here, so a damaged policy file fails the build instead of the program.
//
//   embed_assets OUTPUT.cpp DIST_FOLDER

#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/content_policy.hpp"

namespace {

constexpr std::string_view kPolicyFile = "/csp.json";
// A window of 2^22 bytes, as the program's decoder is built to expect.
constexpr int kWindowBits = 22;

struct File {
  std::string key;
  std::string mime;
  std::string bytes;
  std::string content_policy;
};

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return text.str();
}

std::string mime_type(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js" || ext == ".mjs") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".json") return "application/json";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  if (ext == ".ico") return "image/x-icon";
  if (ext == ".woff2") return "font/woff2";
  return "application/octet-stream";
}

// Keys go into the source as string literals and are matched against request paths as they
// are: anything but plain printable ASCII is refused rather than escaped.
std::string checked_key(const std::string& relative) {
  const std::string key = "/" + relative;
  for (const char c : key) {
    if (c <= ' ' || c >= 0x7f || c == '"' || c == '\\' || c == '?' || c == '#' || c == '%') {
      throw std::runtime_error("file name not served as it is: " + relative);
    }
  }
  return key;
}

std::string compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, kWindowBits, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

std::string byte_array(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() * 5);
  char item[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(item, sizeof item, "%u,", static_cast<unsigned char>(bytes[i]));
    text += item;
    if (i % 24 == 23) text += '\n';
  }
  return text;
}

// Only texts that checked_key or read_policy_file let through: no quote, backslash or control
// character can reach here.
std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

fq::config::PolicyFile read_policies(const std::filesystem::path& file) {
  const auto document = nlohmann::json::parse(read_all(file), nullptr, false);
  if (document.is_discarded()) throw std::runtime_error(file.string() + ": not JSON");
  try {
    return fq::config::read_policy_file(document);
  } catch (const fq::config::PolicyFileError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

std::vector<File> read_dist(const std::filesystem::path& dist) {
  if (!std::filesystem::is_directory(dist)) {
    throw std::runtime_error("no built front end at " + dist.string() + " (run `make frontend`)");
  }
  const fq::config::PolicyFile policies = read_policies(dist / kPolicyFile.substr(1));
  std::vector<File> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    const std::string key = checked_key(entry.path().lexically_relative(dist).generic_string());
    if (key == kPolicyFile) continue;
    File file{key, mime_type(entry.path()), read_all(entry.path()), {}};
    if (entry.path().extension() == ".html") {
      const auto page = policies.pages.find(key);
      // The shell injects its page interface as a user script, which no policy governs: there
      // are no global script hashes to add.
      file.content_policy = fq::config::policy_header(
          policies.production,
          page == policies.pages.end() ? fq::config::PageHashes{} : page->second);
    }
    files.push_back(std::move(file));
  }
  if (files.empty())
    throw std::runtime_error("the built front end at " + dist.string() + " is empty");
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.key < b.key; });
  return files;
}

std::string table_source(const std::vector<File>& files) {
  std::ostringstream out;
  out << "// Generated from the built front end by tools/embed_assets.cpp. Do not edit.\n"
      << "#include \"config/asset_table.hpp\"\n\nnamespace fq::config {\nnamespace {\n\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "constexpr unsigned char kAsset" << i << "[] = {\n"
        << byte_array(compress(files[i].bytes)) << "};\n";
  }
  out << "\nconstexpr Asset kAssets[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "    {" << quoted(files[i].key) << ", " << quoted(files[i].mime) << ", kAsset" << i
        << ", " << files[i].bytes.size() << ", " << quoted(files[i].content_policy) << "},\n";
  }
  out << "};\n\n}  // namespace\n\nstd::span<const Asset> assets() {\n  return kAssets;\n}\n\n"
      << "}  // namespace fq::config\n";
  return out.str();
}

// Through a temporary file, so a failed run never leaves a half-written source behind.
void write_output(const std::filesystem::path& output, const std::string& text) {
  const std::filesystem::path temporary = output.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, output);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_assets OUTPUT.cpp DIST_FOLDER\n";
    return 2;
  }
  try {
    write_output(argv[1], table_source(read_dist(argv[2])));
  } catch (const std::exception& error) {
    std::cerr << "embed_assets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
