#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/caller.hpp"

namespace fq::platform {

// What a page passes with a call: normally a JSON value, but the channel also carries raw bytes.
using RawBytes = std::vector<std::uint8_t>;
using Payload = std::variant<nlohmann::json, RawBytes>;

// The one answer a page's call gets: resolved with a value, or rejected with one.
// Values keep their member order: records with a fixed layout come as ordered JSON.
struct Answer {
  bool ok = true;
  nlohmann::ordered_json value;
};

// Answers the page. Called exactly once per call, from any thread; the shell carries the answer
// to the page on its own thread.
using AnswerChannel = std::function<void(Answer)>;

// One call of a page, as the shell hands it on. The caller comes from the shell's record of the
// calling web view, never from the page.
struct PageCall {
  std::string command;
  Payload args;
  std::shared_ptr<const Caller> caller;
  AnswerChannel answer;
};

// Receives every call of every page, on the main thread.
using PageCallHandler = std::function<void(PageCall)>;

}  // namespace fq::platform
