#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>

namespace fq::clisim {

// Counts the requests of one kind at work at the same time and, when given a file, writes the
// highest count so far into it whenever it rises: the way tests see how many requests a host
// really keeps in flight at once.
class InFlightGauge {
 public:
  explicit InFlightGauge(std::filesystem::path report) : report_(std::move(report)) {}

  // Held while one request works.
  class Entry {
   public:
    explicit Entry(InFlightGauge& gauge) : gauge_(gauge) { gauge_.enter(); }
    ~Entry() { gauge_.leave(); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    InFlightGauge& gauge_;
  };

 private:
  void enter();
  void leave();

  std::filesystem::path report_;  // empty: nobody asked
  std::mutex mutex_;
  std::size_t current_ = 0;
  std::size_t peak_ = 0;
};

}  // namespace fq::clisim
