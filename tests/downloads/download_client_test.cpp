#include "downloads/download_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "downloads/sha256_stream.hpp"
#include "support/https_test_server.hpp"
#include "support/temp_dir.hpp"

namespace fq::downloads {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fq::testing::HttpsTestServer;

using fq::testing::read_file;

// What the test server sends for a body of this size.
std::string pattern(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(i % 251));
  return bytes;
}

std::string sha256_of(std::string_view bytes) {
  Sha256Stream digest;
  digest.add(bytes);
  return digest.finish();
}

class DownloadClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new HttpsTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  util::OrError<std::string> download(const std::string& url,
                                      DownloadClient::ChunkCallback on_chunk = {},
                                      ClientOptions options = server_->client_options()) {
    auto client = server_->client(std::move(options));
    return client.download_to_file(url, file(), cancel_, on_chunk);
  }
  fs::path file() const { return dir_ / "download"; }
  static std::string error_of(const util::OrError<std::string>& result) {
    return result.ok() ? "(succeeded)" : result.error();
  }

  static HttpsTestServer* server_;
  fq::testing::TempDir dir_;
  std::atomic<bool> cancel_{false};
};

HttpsTestServer* DownloadClientTest::server_ = nullptr;

TEST(Sha256Stream, DigestOfKnownTexts) {
  EXPECT_EQ(sha256_of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  Sha256Stream pieces;
  pieces.add("a");
  pieces.add("bc");
  EXPECT_EQ(pieces.finish(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(DownloadClientTest, WritesTheBodyAndAnswersItsDigest) {
  struct Case {
    const char* url;
    std::optional<std::uint64_t> announced;
  };
  const Case cases[] = {
      {"https://github.com/fixed/70000", 70000},
      {"https://github.com/chunked/70000", std::nullopt},
      // eight redirects: seven on the first host, then one to the second
      {"https://github.com/redirect/7?to=https://storage.googleapis.com/fixed/70000", 70000},
      {"https://github.com/fixed/0", 0},
  };
  for (const auto& [url, announced] : cases) {
    std::vector<std::uint64_t> counts;
    std::set<std::optional<std::uint64_t>> totals;
    const auto result = download(url, [&](std::uint64_t written, auto total) {
      counts.push_back(written);
      totals.insert(total);
    });
    ASSERT_TRUE(result.ok()) << url << ": " << result.error();
    const std::string expected = pattern(std::string_view(url).ends_with("/0") ? 0 : 70000);
    EXPECT_EQ(read_file(file()), expected) << url;
    EXPECT_EQ(result.value(), sha256_of(expected)) << url;
    if (!expected.empty()) {
      ASSERT_FALSE(counts.empty()) << url;
      EXPECT_EQ(counts.back(), expected.size()) << url;
      EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << url;
      EXPECT_EQ(totals, std::set{announced}) << url;
    }
  }
}

TEST_F(DownloadClientTest, TextAnswersOnlyWithinItsLimitAndOnSuccess) {
  auto client = server_->client();
  const auto text = client.get_text("https://github.com/fixed/300", 300);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(), pattern(300));
  EXPECT_EQ(client.get_text("https://github.com/fixed/301", 300).error(),
            "the answer from github.com is longer than 300 bytes");
  EXPECT_EQ(client.get_text("https://github.com/status/404", 300).error(),
            "download: github.com answered 404 Not Found");
}

TEST_F(DownloadClientTest, ClientWithItsOwnHostsReachesOnlyThose) {
  static constexpr std::string_view kOnly[] = {"storage.googleapis.com"};
  auto options = server_->client_options();
  options.hosts = kOnly;
  auto client = server_->client(options);
  EXPECT_TRUE(client.get_text("https://storage.googleapis.com/fixed/3", 10).ok());
  EXPECT_EQ(client.get_text("https://github.com/fixed/3", 10).error(),
            "not an allowed download host: github.com");
  EXPECT_EQ(
      client.get_text("https://storage.googleapis.com/redirect/0?to=https://github.com/fixed/3", 10)
          .error(),
      "download: redirect to github.com refused: redirect to a host outside the download "
      "list");
}

TEST_F(DownloadClientTest, TimeLimitEndsASlowAnswer) {
  auto options = server_->client_options();
  options.time_limit = 1s;
  const auto started = std::chrono::steady_clock::now();
  const auto result = server_->client(options).get_text("https://github.com/slow/20", 10000);
  EXPECT_FALSE(result.ok());
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(DownloadClientTest, RefusalsAndFailedAnswersCreateNoFile) {
  struct Case {
    std::string url;
    std::string error;
  };
  const Case cases[] = {
      {"https://elsewhere.example/fixed/10", "not an allowed download host: elsewhere.example"},
      {"http://github.com/fixed/10", "not an allowed download host: github.com"},
      {"https://github.com/status/404", "download: github.com answered 404 Not Found"},
      {"https://github.com/status/599", "download: github.com answered 599 <unknown status code>"},
      {"https://github.com/redirect/8?to=https://github.com/fixed/10",  // nine redirects
       "download: redirect to github.com refused: too many redirects"},
      {"https://github.com/redirect/2?to=https://elsewhere.example/fixed/10",
       "download: redirect to elsewhere.example refused: redirect to a host outside the download "
       "list"},
      {"https://github.com/redirect/0?to=http://github.com/fixed/10",
       "download: redirect to github.com refused: redirect to a host outside the download list"},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(error_of(download(entry.url)), entry.error) << entry.url;
    EXPECT_FALSE(fs::exists(file())) << entry.url;
  }
}

TEST_F(DownloadClientTest, HeadReportsTheLength) {
  auto client = server_->client();
  EXPECT_EQ(client.head_length("https://storage.googleapis.com/fixed/1234"), 1234u);
  EXPECT_EQ(client.head_length("https://elsewhere.example/fixed/1234"), std::nullopt);
}

TEST_F(DownloadClientTest, CancelAtAChunkKeepsWhatWasWritten) {
  const auto started = std::chrono::steady_clock::now();
  const auto result =
      download("https://github.com/slow/20", [&](std::uint64_t, auto) { cancel_ = true; });
  EXPECT_EQ(error_of(result), "cancelled");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  EXPECT_EQ(read_file(file()), pattern(100));
}

TEST_F(DownloadClientTest, CancelEndsAWaitingTransferWithinASecond) {
  std::thread canceller([&] {
    std::this_thread::sleep_for(300ms);
    cancel_ = true;
  });
  const auto started = std::chrono::steady_clock::now();
  const auto result = download("https://github.com/stall");
  const auto took = std::chrono::steady_clock::now() - started;
  canceller.join();
  EXPECT_EQ(error_of(result), "cancelled");
  EXPECT_LT(took, 1800ms);
}

TEST_F(DownloadClientTest, StalledBodyEndsWithTheLowSpeedLimit) {
  ClientOptions options = server_->client_options();
  options.stall_time = 1s;
  EXPECT_EQ(error_of(download("https://github.com/stall", {}, options)),
            "download: the transfer stalled (under 1 byte/s for 1 s)");
}

TEST_F(DownloadClientTest, JsonAnswersAreReadWhole) {
  std::ofstream(server_->files() / "doc.json") << R"({"channels":{"Stable":{"version":"1"}}})";
  auto client = server_->client();
  const auto document = client.get_json("https://googlechromelabs.github.io/files/doc.json");
  ASSERT_TRUE(document.ok()) << document.error();
  EXPECT_EQ(document.value()["channels"]["Stable"]["version"], "1");
  EXPECT_EQ(client.get_json("https://github.com/fixed/10").error(),
            "the answer from github.com is not JSON");
}

TEST_F(DownloadClientTest, JsonAnswersStopPastOneMebibyte) {
  // A JSON text of exactly `size` bytes: one string.
  const auto document_of_size = [](std::size_t size) {
    return "\"" + std::string(size - 2, 'x') + "\"";
  };
  auto client = server_->client();
  const std::size_t limit = DownloadClient::kMaxJsonBytes;
  ASSERT_EQ(limit, std::size_t{1} << 20);
  std::ofstream(server_->files() / "full.json") << document_of_size(limit);
  const auto full = client.get_json("https://googlechromelabs.github.io/files/full.json");
  ASSERT_TRUE(full.ok()) << full.error();
  EXPECT_EQ(full.value().get<std::string>().size(), limit - 2);

  std::ofstream(server_->files() / "over.json") << document_of_size(limit + 1);
  EXPECT_EQ(client.get_json("https://googlechromelabs.github.io/files/over.json").error(),
            "the answer from googlechromelabs.github.io is longer than 1048576 bytes");
}

}  // namespace
}  // namespace fq::downloads
