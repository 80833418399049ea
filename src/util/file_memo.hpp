#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "util/file_stamp.hpp"

namespace fq::util {

// Covers the coarsest change-time steps of the file systems a home folder is found on.
inline constexpr std::chrono::nanoseconds kStampSettleTime = std::chrono::seconds(2);

// Values made from files, each kept with the stamp its file had before it was read and given
// again only while the file still has that stamp: a file changed, replaced or removed on disk is
// read again, never answered from memory. A file that changed too recently for its stamp to
// tell a later write apart is read every time until it settles, and so is anything that is not
// a regular file. At most `capacity` files are kept; the one unused longest goes first.
template <class Value>
class FileMemo {
 public:
  using Read = std::function<Value(const std::filesystem::path&)>;

  explicit FileMemo(std::size_t capacity, std::chrono::nanoseconds settle_time = kStampSettleTime)
      : capacity_(capacity), settle_time_(settle_time) {}

  std::shared_ptr<const Value> get(const std::filesystem::path& file, const Read& read) {
    const auto now = std::chrono::system_clock::now();
    const std::optional<FileStamp> stamp = file_stamp(file);
    const std::string key = file.string();
    if (stamp) {
      const std::lock_guard lock(mutex_);
      const auto kept = entries_.find(key);
      if (kept != entries_.end() && kept->second.stamp == *stamp) {
        kept->second.last_use = ++uses_;
        return kept->second.value;
      }
    }
    // Read without the lock: other files stay quick meanwhile. A change between the stamp and
    // the read only costs a read more, as the stamp kept is then the older one.
    auto value = std::make_shared<const Value>(read(file));
    const std::lock_guard lock(mutex_);
    if (stamp && stamp_has_settled(*stamp, now, settle_time_)) {
      entries_.insert_or_assign(key, Entry{*stamp, value, ++uses_});
      if (entries_.size() > capacity_) drop_longest_unused();
    } else {
      entries_.erase(key);
    }
    return value;
  }

  // Zero trusts every stamp at once, which tests use to see what a settled file gives.
  void set_settle_time(std::chrono::nanoseconds settle_time) {
    const std::lock_guard lock(mutex_);
    settle_time_ = settle_time;
  }

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Value> value;
    std::uint64_t last_use = 0;
  };

  void drop_longest_unused() {
    entries_.erase(std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.last_use < b.second.last_use; }));
  }

  const std::size_t capacity_;
  std::mutex mutex_;
  std::chrono::nanoseconds settle_time_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t uses_ = 0;
};

}  // namespace fq::util
