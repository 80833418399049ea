#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace fq::util {

// Removes every element equal to the text (exact bytes); the others keep their order.
inline void remove_string(std::vector<std::string>& list, std::string_view text) {
  std::erase_if(list, [&](const std::string& element) { return element == text; });
}

// Removes every record whose `id` is the text; the others keep their order.
template <class Record>
void remove_by_id(std::vector<Record>& records, std::string_view id) {
  std::erase_if(records, [&](const Record& record) { return record.id == id; });
}

// The first record whose `id` is the text, or null; const records give a const pointer.
template <class Records>
auto* find_by_id(Records& records, std::string_view id) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& record) { return record.id == id; });
  return found == records.end() ? nullptr : &*found;
}

}  // namespace fq::util
