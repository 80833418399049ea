#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/app_config.hpp"
#include "downloads/download_client.hpp"
#include "downloads/download_hosts.hpp"
#include "platform/child_process.hpp"
#include "support/temp_dir.hpp"

namespace fq::testing {

// tests/fixtures/downloads/https_server.py on a loopback port, with a certificate authority of
// its own for the download hosts, the update host (and "elsewhere.example", a host outside the
// lists). Clients from `client_options` reach it under those names on port 443; the allow-lists
// stay as they are.
class HttpsTestServer {
 public:
  static constexpr const char* kOutsideHost = "elsewhere.example";

  HttpsTestServer() {
    std::filesystem::create_directories(dir_ / "files");
    platform::ChildCommand command;
    command.program = "python3";
    command.args = {FQ_TEST_FIXTURES "/downloads/https_server.py", dir_.path().string(),
                    kOutsideHost, std::string(config::kUpdateHost)};
    for (const auto host : downloads::kDownloadHosts) command.args.emplace_back(host);
    process_ = platform::ChildProcess::start(command);
    const auto line = process_->output().read_line();
    if (!line) {
      ADD_FAILURE() << "the test server did not start: "
                    << process_->error_output().read_chunk().value_or("");
      return;
    }
    port_ = *line;
  }
  ~HttpsTestServer() {
    (void)process_->kill();
    process_->wait();
  }
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  downloads::ClientOptions client_options() const {
    downloads::ClientOptions options;
    options.ca_file = dir_ / "ca.pem";
    for (const std::string_view host : {std::string_view(kOutsideHost), config::kUpdateHost}) {
      options.connect_to.push_back(std::string(host) + ":443:127.0.0.1:" + port_);
    }
    for (const auto host : downloads::kDownloadHosts) {
      options.connect_to.push_back(std::string(host) + ":443:127.0.0.1:" + port_);
    }
    return options;
  }

  downloads::DownloadClient client(downloads::ClientOptions options) const {
    auto built = downloads::DownloadClient::build(std::move(options));
    return std::move(built.value());
  }
  downloads::DownloadClient client() const { return client(client_options()); }

  // Served as https://<any allowed host>/files/<name> (and /chunked-files/<name> without its
  // length); "desktop/..." also as https://<host>/desktop/...
  std::filesystem::path files() const { return dir_ / "files"; }

 private:
  TempDir dir_;
  std::unique_ptr<platform::ChildProcess> process_;
  std::string port_ = "0";
};

}  // namespace fq::testing
