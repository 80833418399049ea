#include "tool/line_owner.hpp"

#include <cstring>
#include <limits>

namespace fq::tool {
namespace {

// A cursor over the line that knows just enough JSON to step over values.
class Skimmer {
 public:
  explicit Skimmer(std::string_view text) : text_(text) {}

  bool failed() const { return failed_; }
  void fail() { failed_ = true; }

  void skip_blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  // The next character after blanks, consumed when it is `c`.
  bool take(char c) {
    skip_blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  char peek() {
    skip_blanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  // A text value's raw contents, the quotes already passed; fails at its end when it holds an
  // escape and `plain` is asked for.
  std::string_view text_value(bool plain) {
    const std::size_t begin = at_;
    for (;;) {
      const void* quote = std::memchr(text_.data() + at_, '"', text_.size() - at_);
      if (!quote) {
        fail();
        return {};
      }
      const std::size_t end =
          static_cast<std::size_t>(static_cast<const char*>(quote) - text_.data());
      std::size_t backslashes = 0;
      while (end - backslashes > begin && text_[end - backslashes - 1] == '\\') ++backslashes;
      at_ = end + 1;
      if (backslashes % 2 == 0) {
        const std::string_view value = text_.substr(begin, end - begin);
        if (plain && value.find('\\') != std::string_view::npos) fail();
        return value;
      }
    }
  }

  // A whole value of any kind, stepped over.
  void skip_value() {
    const char first = peek();
    if (first == '"') {
      ++at_;
      text_value(false);
      return;
    }
    if (first != '{' && first != '[') {
      while (at_ < text_.size() && std::strchr(",}] \t\r\n", text_[at_]) == nullptr) ++at_;
      return;
    }
    std::size_t depth = 0;
    while (at_ < text_.size() && !failed_) {
      const char c = text_[at_++];
      if (c == '"') {
        text_value(false);
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return;
      }
    }
    fail();
  }

  // A number of plain digits that fits in 64 bits; null names no request. Anything else that
  // the parser might still read as a request id fails the skim.
  std::optional<std::uint64_t> request_number() {
    const char first = peek();
    if (first == 'n') {
      skip_value();
      return std::nullopt;
    }
    if (first < '0' || first > '9') {
      // Texts, lists, objects and literals name no request; a minus sign may ("-0").
      if (first == '-') fail();
      skip_value();
      return std::nullopt;
    }
    std::uint64_t number = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      const std::uint64_t digit = static_cast<std::uint64_t>(text_[at_] - '0');
      if (number > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
        fail();
        return std::nullopt;
      }
      number = number * 10 + digit;
      ++at_;
    }
    const char after = peek();
    if (after != ',' && after != '}') fail();
    return number;
  }

  // Walks the members of the object whose "{" was just passed, each name handed to `member`,
  // which reads or skips the value.
  template <class Member>
  void members(Member&& member) {
    if (take('}')) return;
    do {
      if (!take('"')) return fail();
      const std::string_view name = text_value(true);
      if (failed_ || !take(':')) return fail();
      member(name);
      if (failed_) return;
    } while (take(','));
    if (!take('}')) fail();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// A member met twice may end as either: the skim gives up.
template <class Value>
void note_once(Skimmer& skim, std::optional<Value>& slot, Value value) {
  if (slot) return skim.fail();
  slot = std::move(value);
}

}  // namespace

LineOwner owner_of(const ToolLine& read) {
  if (read.kind == ToolLine::Kind::reply) return {read.id};
  if (read.kind != ToolLine::Kind::progress) return {};
  const auto params = read.message.find("params");
  if (params == read.message.end() || !params->is_object()) return {};
  const auto owner = params->find("requestId");
  if (owner == params->end()) return {};
  return {request_id(*owner)};
}

std::optional<LineOwner> skim_line_owner(std::string_view line) {
  Skimmer skim(line);
  // Not an object: neither a reply nor progress.
  if (!skim.take('{')) return LineOwner{};
  std::optional<std::optional<std::uint64_t>> id;
  std::optional<bool> progress;
  std::optional<std::optional<std::uint64_t>> owner;
  skim.members([&](std::string_view name) {
    if (name == "id") {
      const auto number = skim.request_number();
      note_once(skim, id, number);
    } else if (name == "method") {
      const bool text = skim.take('"');
      const bool is_progress = text && skim.text_value(true) == "progress";
      if (!text) skim.skip_value();
      note_once(skim, progress, is_progress);
    } else if (name == "params" && skim.take('{')) {
      std::optional<std::optional<std::uint64_t>> found;
      skim.members([&](std::string_view inner) {
        if (inner == "requestId") {
          const auto number = skim.request_number();
          note_once(skim, found, number);
        } else {
          skim.skip_value();
        }
      });
      note_once(skim, owner, found.value_or(std::nullopt));
    } else {
      if (name == "params") note_once(skim, owner, std::optional<std::uint64_t>());
      skim.skip_value();
    }
  });
  if (skim.failed()) return std::nullopt;
  if (id && *id) return LineOwner{**id};
  if (progress.value_or(false)) return LineOwner{owner.value_or(std::nullopt)};
  return LineOwner{};
}

}  // namespace fq::tool
