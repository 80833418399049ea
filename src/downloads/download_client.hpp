#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "downloads/download_hosts.hpp"
#include "util/or_error.hpp"

namespace fq::downloads {

struct ClientOptions {
  std::chrono::seconds connect_timeout{20};
  // A transfer slower than this many bytes per second for `stall_time` fails: without it a
  // stalled server would hold the job (and its name) forever.
  long stall_bytes_per_second = 1;
  std::chrono::seconds stall_time{60};
  // Ends a request that has not finished after this long, whatever its speed.
  std::optional<std::chrono::seconds> time_limit;
  // The hosts this client may reach (the first address and every redirect). The list outlives
  // the client: it is a constant.
  HostList hosts = kDownloadHosts;
  // Tests reach their loopback server under the real host names ("host:443:127.0.0.1:port"),
  // trusting their own certificate authority.
  std::vector<std::string> connect_to;
  std::optional<std::filesystem::path> ca_file;
};

// The HTTP client of one download job: HTTPS only, to its hosts only ("not an allowed download
// host: {host}"), redirects followed by hand so that every hop is checked as well.
class DownloadClient {
 public:
  // Called after each written chunk with the bytes of this address written so far and the
  // length the server announced, if it did.
  using ChunkCallback =
      std::function<void(std::uint64_t written, std::optional<std::uint64_t> total)>;

  static util::OrError<DownloadClient> build(ClientOptions options = {});

  // Fetches the address into the file (created only once the status is a success) and answers
  // the SHA-256 of what was written. A set cancel flag ends it with "cancelled" within a second,
  // also while no data arrives.
  util::OrError<std::string> download_to_file(const std::string& url,
                                              const std::filesystem::path& file,
                                              const std::atomic<bool>& cancel,
                                              const ChunkCallback& on_chunk);

  // The exact body length a HEAD request reports, or none (also when the request fails).
  std::optional<std::uint64_t> head_length(const std::string& url);

  // A version document is a few kilobytes; more is not read.
  static constexpr std::size_t kMaxJsonBytes = std::size_t{1} << 20;

  // The whole answer, at most kMaxJsonBytes long, read as JSON, whatever its status.
  util::OrError<nlohmann::json> get_json(const std::string& url);

  // The body of a successful answer ("download: {host} answered 404 Not Found" otherwise), at
  // most `max_bytes` long.
  util::OrError<std::string> get_text(const std::string& url, std::size_t max_bytes);

 private:
  struct Handle;

 public:
  // What one request does with its final answer (see the source).
  struct Exchange;

 private:
  DownloadClient(ClientOptions options, std::shared_ptr<Handle> handle);
  std::optional<std::string> run(const std::string& url, Exchange& exchange);

  ClientOptions options_;
  std::shared_ptr<Handle> handle_;
};

}  // namespace fq::downloads
