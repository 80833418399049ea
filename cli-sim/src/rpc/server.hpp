#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "rpc/output.hpp"
#include "rpc/reply_order.hpp"
#include "rpc/tool.hpp"
#include "rpc/worker_pool.hpp"

namespace fq::clisim {

// The JSON-RPC 2.0 session on stdin and stdout: one message per line. The reader thread answers
// the handshake itself and hands every other request to the worker pool; "$/cancelRequest" ends
// the named request with a cancellation reply. The session ends at the end of input: the
// requests already read are answered, then run() returns.
class Server {
 public:
  static constexpr std::size_t kWorkers = 16;

  Server(Tool& tool, Output& output, int input_fd);

  // Reads and answers until the end of input; the process's exit code.
  int run();

 private:
  void handle_line(std::string_view line);
  void handle_hello(const nlohmann::json& id, const nlohmann::json& params);
  void run_request(Request& request);
  nlohmann::json answer(Request& request);

  Tool& tool_;
  Output& output_;
  int input_fd_;
  std::uint64_t arrivals_ = 0;  // lines read so far; only the reader thread counts
  ReplyOrder replies_;
  WorkerPool pool_;  // after replies_: its workers send replies until it is joined
};

}  // namespace fq::clisim
