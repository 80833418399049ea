#include "methods/big_answers.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace fq::clisim {
namespace {

using json = nlohmann::json;

// The copy's number goes into its ids and its prose (texts with a blank), so no two copies share
// those strings: a popular app's reviews are each their own words, and the page keeps every one.
// Codes, dates, versions and states stay as stored, so each copy still reads as the original.
void mark_copy(json& value, const std::string& mark) {
  if (value.is_array()) {
    for (auto& element : value) mark_copy(element, mark);
    return;
  }
  if (!value.is_object()) return;
  for (auto& [key, member] : value.items()) {
    if (member.is_string()) {
      auto& text = member.get_ref<std::string&>();
      if (key == "id" || text.find(' ') != std::string::npos) text += mark;
    } else {
      mark_copy(member, mark);
    }
  }
}

void grow_list(json& list, std::size_t size) {
  if (list.empty() || list.size() >= size) return;
  const std::size_t stored = list.size();
  for (std::size_t copy = stored; copy < size; ++copy) {
    json element = list[copy % stored];
    mark_copy(element, " #" + std::to_string(copy));
    list.push_back(std::move(element));
  }
}

// Words, as a long description or a log would hold them, not one unbroken run of letters.
std::string prose(std::size_t size) {
  constexpr std::string_view kSentence = "Lorem ipsum dolor sit amet, consectetur adipiscing. ";
  std::string text;
  text.reserve(size + kSentence.size());
  while (text.size() < size) text += kSentence;
  text.resize(size);
  return text;
}

// An image's data as a program sends it: base64 characters without a break, as random as a
// compressed image's bytes make them.
std::string base64_run(std::size_t size) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text(size, 'A');
  std::uint32_t state = 2463534242u;
  for (char& c : text) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    c = kDigits[state % kDigits.size()];
  }
  return text;
}

}  // namespace

void grow_answer(json& result, const MethodDeclaration& declared, const Switches& switches) {
  if (declared.kind != "read" || !result.is_object() || !result.contains("data")) return;
  json& data = result["data"];
  if (switches.big_lists > 0) {
    const auto size = static_cast<std::size_t>(switches.big_lists);
    if (data.is_array()) grow_list(data, size);
    if (data.is_object()) {
      for (auto& member : data) {
        if (member.is_array()) grow_list(member, size);
      }
    }
  }
  if (switches.big_text_mib > 0 && declared.method == switches.big_text_method &&
      data.is_object()) {
    const std::size_t size = static_cast<std::size_t>(switches.big_text_mib) << 20;
    data["padding"] = switches.big_text_base64 ? base64_run(size) : prose(size);
  }
}

}  // namespace fq::clisim
