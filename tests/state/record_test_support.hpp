#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/record_reader.hpp"
#include "util/json_document.hpp"

namespace fq::state {

// The text parsed as a record inside a document, where records always are (the outer object
// of a document keeps the last of a repeated member; a record inside it refuses one).
inline nlohmann::json parsed(const std::string& text) {
  auto document = util::parse_json_document("[" + text + "]");
  EXPECT_TRUE(document) << text;
  return document ? std::move(document->value[0]) : nlohmann::json();
}

// The message the reader fails with, or "" when it reads the value.
template <class Read>
std::string read_failure(Read read, const std::string& text) {
  try {
    read(parsed(text), std::string());
  } catch (const ReadError& error) {
    return error.what();
  }
  return "";
}

}  // namespace fq::state
