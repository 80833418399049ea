/*
 * Fetches files, JSON and text over HTTPS with libcurl, following redirects itself so that each
 * new URL passes a host policy before it is requested. A public call fills an Exchange with
 * handlers for the final status and the body; run makes one Hop per URL, and libcurl's callbacks
 * reach both through it. Handlers stop a transfer by returning an error text, which run passes on.
 * One easy handle serves all requests of a client, and libcurl forbids using it from two threads
 * at once, so requests must not overlap.
 */
#include "downloads/download_client.hpp"

#include <curl/curl.h>

#include <fstream>

#include "config/app_identity.hpp"
#include "downloads/download_hosts.hpp"
#include "downloads/http_status.hpp"
#include "downloads/sha256_stream.hpp"
#include "util/os_error.hpp"

namespace fq::downloads {
namespace {

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

const std::string kUserAgent = std::string("ferroquill-desktop/") + std::string(config::kVersion);

}  // namespace

// One easy handle per job: connections are kept between the hops and requests of a job.
struct DownloadClient::Handle {
  std::unique_ptr<CURL, CurlFree> curl;
  // libcurl keeps only a pointer to this list, so it has to live as long as requests use it.
  std::unique_ptr<curl_slist, CurlFree> connect_to;
};

// What one request does with its final answer.
struct DownloadClient::Exchange {
  bool head = false;
  const std::atomic<bool>* cancel = nullptr;
  // Called once with the final status before any of its body; an error text ends the request.
  std::function<std::optional<std::string>(long status)> on_answer;
  using BodyHandler = std::function<std::optional<std::string>(std::string_view chunk)>;
  BodyHandler on_body;
  // Set before on_answer is called, so the handlers can read it; empty when the server announced
  // no length.
  std::optional<std::uint64_t> length;
};

namespace {

// libcurl reports -1 for an unknown length, which must not become a huge unsigned number.
std::optional<std::uint64_t> announced_length(CURL* curl) {
  curl_off_t length = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

// The state of one hop as libcurl's callbacks see it.
struct Hop {
  Hop(CURL* curl, DownloadClient::Exchange& exchange) : curl(curl), exchange(&exchange) {}

  CURL* curl;
  DownloadClient::Exchange* exchange;
  bool started = false;
  bool redirecting = false;
  bool cancelled = false;
  std::optional<std::string> error;

  // Decides on the answer at its first body byte (or at its end, for an empty body).
  bool start() {
    if (started) return true;
    // Set before on_answer runs, so that a later chunk, or the call after the transfer, cannot ask
    // it twice.
    started = true;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* next = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next);
    if (status >= 300 && status < 400 && next) {
      redirecting = true;
      return true;
    }
    exchange->length = announced_length(curl);
    if (exchange->on_answer) error = exchange->on_answer(status);
    return !error;
  }
};

bool cancel_requested(const Hop& hop) {
  return hop.exchange->cancel && hop.exchange->cancel->load();
}

// The third argument is the number of bytes, as libcurl always passes 1 for the second. A return
// other than that number makes libcurl abort the transfer; the reason is left in hop for run to
// read.
std::size_t on_write(char* data, std::size_t, std::size_t size, void* user) {
  auto& hop = *static_cast<Hop*>(user);
  if (!hop.start()) return 0;
  if (hop.redirecting) return size;
  if (cancel_requested(hop)) {
    hop.cancelled = true;
    return 0;
  }
  if (hop.exchange->on_body) {
    hop.error = hop.exchange->on_body(std::string_view(data, size));
    if (hop.error) return 0;
  }
  return size;
}

// libcurl calls this at least once a second, also while nothing arrives: a cancel ends a
// waiting transfer without waiting for its next chunk.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& hop = *static_cast<Hop*>(user);
  if (!cancel_requested(hop)) return 0;
  hop.cancelled = true;
  return 1;
}

// Reads a body into memory, but never more of it than its reader could want.
DownloadClient::Exchange::BodyHandler append_at_most(std::string& body, const std::string& url,
                                                     std::size_t max_bytes) {
  // body and url are held by reference and must outlive the request.
  return [&body, &url, max_bytes](std::string_view chunk) -> std::optional<std::string> {
    // body never grows past max_bytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 2 still fits and one of 3 is refused whole.
    if (chunk.size() > max_bytes - body.size()) {
      return "the answer from " + host_or_question_mark(url) + " is longer than " +
             std::to_string(max_bytes) + " bytes";
    }
    body.append(chunk);
    return std::nullopt;
  };
}

std::optional<std::string> refused_status(const std::string& url, long status) {
  if (status >= 200 && status <= 299) return std::nullopt;
  return "download: " + host_or_question_mark(url) + " answered " + status_text(status);
}

}  // namespace

util::OrError<DownloadClient> DownloadClient::build(ClientOptions options) {
  auto handle = std::make_shared<Handle>();
  handle->curl.reset(curl_easy_init());
  if (!handle->curl) return util::Failure{"the HTTP client could not be made"};
  for (const auto& entry : options.connect_to) {
    curl_slist* extended = curl_slist_append(handle->connect_to.get(), entry.c_str());
    if (!extended) return util::Failure{"the HTTP client could not be made"};
    // curl_slist_append returns the head of the whole list, which from the second entry on is the
    // pointer already owned. Without the release, reset would free the list it is about to keep.
    handle->connect_to.release();
    handle->connect_to.reset(extended);
  }
  return DownloadClient(std::move(options), std::move(handle));
}

DownloadClient::DownloadClient(ClientOptions options, std::shared_ptr<Handle> handle)
    : options_(std::move(options)), handle_(std::move(handle)) {}

std::optional<std::string> DownloadClient::run(const std::string& first, Exchange& exchange) {
  if (!is_allowed_download_url(first, options_.hosts)) {
    return "not an allowed download host: " + host_or_question_mark(first);
  }
  CURL* curl = handle_->curl.get();
  std::vector<std::string> requested{first};
  std::string url = first;
  for (;;) {
    Hop hop(curl, exchange);
    char message[CURL_ERROR_SIZE] = "";
    // Clears the options of the previous hop or request, such as NOBODY and the pointers to its
    // Hop and message buffer, but keeps open connections. So every option has to be set again
    // below.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options_.connect_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options_.stall_bytes_per_second);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options_.stall_time.count()));
    // Applies to each hop by itself, since every hop is its own transfer.
    if (options_.time_limit) {
      curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(options_.time_limit->count()));
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &hop);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &hop);
    if (exchange.head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (handle_->connect_to) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, handle_->connect_to.get());
    if (options_.ca_file) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.ca_file->c_str());

    const CURLcode result = curl_easy_perform(curl);
    // These go before result: an abort from a callback also makes libcurl report an error, whose
    // text would hide the real reason.
    if (hop.cancelled) return "cancelled";
    if (hop.error) return hop.error;
    // With a time limit as well, libcurl's own text tells which of the two ended it.
    if (result == CURLE_OPERATION_TIMEDOUT && hop.started && !options_.time_limit) {
      return "download: the transfer stalled (under " +
             std::to_string(options_.stall_bytes_per_second) + " byte/s for " +
             std::to_string(options_.stall_time.count()) + " s)";
    }
    if (result != CURLE_OK) {
      return "download: " + std::string(*message ? message : curl_easy_strerror(result));
    }
    // An answer without a body never reached on_write, so it is decided here; otherwise this only
    // returns true.
    if (!hop.start()) return hop.error;
    if (!hop.redirecting) {
      exchange.length = announced_length(curl);
      return std::nullopt;
    }
    char* next = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next);
    // The text belongs to the handle, so it is copied before the next request.
    const std::string next_url = next;
    // The policy sees every URL requested so far: after A led to B, a redirect from B to C is
    // judged with A and B in the list. The loop counts no hops itself.
    if (const auto refused = download_redirect_policy(next_url, requested, options_.hosts)) {
      return "download: redirect to " + host_or_question_mark(next_url) + " refused: " + *refused;
    }
    requested.push_back(next_url);
    url = next_url;
  }
}

util::OrError<std::string> DownloadClient::download_to_file(const std::string& url,
                                                            const std::filesystem::path& file,
                                                            const std::atomic<bool>& cancel,
                                                            const ChunkCallback& on_chunk) {
  std::ofstream out;
  Sha256Stream digest;
  std::uint64_t written = 0;
  Exchange exchange;
  exchange.cancel = &cancel;
  // The file is opened only after a 2xx status, so a refused answer leaves an existing file
  // untouched; an empty body still creates an empty file.
  exchange.on_answer = [&](long status) -> std::optional<std::string> {
    if (auto refused = refused_status(url, status)) return refused;
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) return util::file_error_text(file, errno);
    return std::nullopt;
  };
  exchange.on_body = [&](std::string_view chunk) -> std::optional<std::string> {
    digest.add(chunk);
    if (!out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()))) {
      return util::file_error_text(file, errno);
    }
    written += chunk.size();
    if (on_chunk) on_chunk(written, exchange.length);
    return std::nullopt;
  };
  if (auto error = run(url, exchange)) return util::Failure{*error};
  // Closing flushes what is still buffered, so a full disk may show only now; the digest is
  // returned only after that.
  out.close();
  if (!out) return util::Failure{util::file_error_text(file, errno)};
  return digest.finish();
}

std::optional<std::uint64_t> DownloadClient::head_length(const std::string& url) {
  Exchange exchange;
  exchange.head = true;
  // A failed request and a missing length look the same to the caller.
  if (run(url, exchange)) return std::nullopt;
  return exchange.length;
}

util::OrError<nlohmann::json> DownloadClient::get_json(const std::string& url) {
  std::string body;
  Exchange exchange;
  exchange.on_body = append_at_most(body, url, kMaxJsonBytes);
  if (auto error = run(url, exchange)) return util::Failure{*error};
  // The false turns parse exceptions off; bad text comes back as a discarded value.
  auto parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded()) {
    return util::Failure{"the answer from " + host_or_question_mark(url) + " is not JSON"};
  }
  return parsed;
}

util::OrError<std::string> DownloadClient::get_text(const std::string& url, std::size_t max_bytes) {
  std::string body;
  Exchange exchange;
  exchange.on_answer = [&](long status) { return refused_status(url, status); };
  exchange.on_body = append_at_most(body, url, max_bytes);
  if (auto error = run(url, exchange)) return util::Failure{*error};
  return body;
}

}  // namespace fq::downloads
