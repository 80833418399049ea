#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fq::clisim {

// One caption field of one scene in one language, as a "shotsCopy" edit names it: "eyebrow",
// "sub", or a line (0 or 1) of "title".
struct CaptionEdit {
  std::string lang;
  std::string scene;
  std::string field;
  std::optional<std::size_t> line;

  std::string what() const;
};

// The caption an edit operation names, or nothing for an operation that names none.
std::optional<CaptionEdit> caption_edit(const nlohmann::json& op);

// The caption's text in the captions, or nullptr.
const nlohmann::json* caption_at(const nlohmann::json& captions, const CaptionEdit& caption);

// Writes the text, making the language, the scene and the title's lines as needed.
void set_caption(nlohmann::json& captions, const CaptionEdit& caption, const nlohmann::json& text);

}  // namespace fq::clisim
