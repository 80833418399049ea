#pragma once

#include <chrono>

#include "registry/registry_document.hpp"
#include "state/project_view.hpp"
#include "util/file_memo.hpp"

namespace fq::testing {

// For the life of this object, every file the program keeps reads of (the app-folder registry,
// the folders' "package.json") counts as settled as soon as it is written, so the next read is
// answered from memory unless the file's stamp tells of a change: what a user sees of files
// left alone for a while, without waiting for them to age.
class SettledFiles {
 public:
  SettledFiles() { set(std::chrono::nanoseconds::zero()); }
  ~SettledFiles() { set(util::kStampSettleTime); }
  SettledFiles(const SettledFiles&) = delete;
  SettledFiles& operator=(const SettledFiles&) = delete;

 private:
  static void set(std::chrono::nanoseconds settle_time) {
    registry::registry_document_memo().set_settle_time(settle_time);
    state::package_pin_memo().set_settle_time(settle_time);
  }
};

}  // namespace fq::testing
