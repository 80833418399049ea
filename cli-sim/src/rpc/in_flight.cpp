#include "rpc/in_flight.hpp"

#include <cstdio>
#include <fstream>
#include <string>

namespace fq::clisim {

void InFlightGauge::enter() {
  const std::scoped_lock lock(mutex_);
  ++current_;
  if (current_ <= peak_) return;
  peak_ = current_;
  if (report_.empty()) return;
  // Written under the lock and renamed into place, so a reader never sees a half-written count.
  const std::filesystem::path temporary = report_.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::trunc);
    file << peak_ << '\n';
  }
  std::error_code ignored;
  std::filesystem::rename(temporary, report_, ignored);
}

void InFlightGauge::leave() {
  const std::scoped_lock lock(mutex_);
  --current_;
}

}  // namespace fq::clisim
