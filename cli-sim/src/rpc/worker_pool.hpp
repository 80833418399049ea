#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "rpc/request.hpp"

namespace fq::clisim {

// Runs requests on a fixed set of threads, so slow requests do not hold up the others and their
// replies leave in whatever order they finish. Requests stay findable by id from submission to
// the end of their work, so "$/cancelRequest" reaches them queued or running.
class WorkerPool {
 public:
  using Work = std::function<void(Request&)>;

  WorkerPool(std::size_t threads, Work work);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(std::shared_ptr<Request> request);
  // Marks the open request with this id cancelled; an id with no open request is ignored.
  void cancel(const nlohmann::json& id);
  // Lets the queued requests run (they end at once when cancelled) and joins the threads.
  void finish();

 private:
  void run_worker();

  Work work_;
  std::mutex mutex_;
  std::condition_variable has_work_;
  std::deque<std::shared_ptr<Request>> queue_;
  std::multimap<std::string, std::shared_ptr<Request>> open_;  // id text -> request
  bool finishing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace fq::clisim
