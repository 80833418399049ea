/*
 * Picks the caption out of an edit operation and finds or writes it in a JSON tree nested as
 * language, scene, field. caption_edit checks the operation and yields the key that caption_at and
 * set_caption then follow. A title is a list of lines at the last level, the other fields are
 * single values, and the optional line tells the two cases apart.
 */
#include "methods/captions.hpp"

#include "rpc/json_access.hpp"

namespace fq::clisim {

std::string CaptionEdit::what() const {
  std::string text = "shotsCopy " + lang + " " + scene + " " + field;
  if (line) text += " " + std::to_string(*line + 1);
  return text;
}

std::optional<CaptionEdit> caption_edit(const nlohmann::json& op) {
  CaptionEdit caption{text_or_empty(op, "lang"), text_or_empty(op, "scene"),
                      text_or_empty(op, "field"), std::nullopt};
  if (caption.lang.empty() || caption.scene.empty()) return std::nullopt;
  if (caption.field == "title") {
    const auto line = integer_member(op, "line");
    if (!line || *line < 0 || *line > 1) return std::nullopt;
    caption.line = static_cast<std::size_t>(*line);
    return caption;
  }
  if (caption.field != "eyebrow" && caption.field != "sub") return std::nullopt;
  return caption;
}

const nlohmann::json* caption_at(const nlohmann::json& captions, const CaptionEdit& caption) {
  const json* language = member(captions, caption.lang);
  const json* scene = language == nullptr ? nullptr : member(*language, caption.scene);
  const json* value = scene == nullptr ? nullptr : member(*scene, caption.field);
  if (value == nullptr || !caption.line) return value;
  // Reading pads nothing: a title that is not a list, or is too short, gives nullptr.
  return value->is_array() && *caption.line < value->size() ? &(*value)[*caption.line] : nullptr;
}

void set_caption(nlohmann::json& captions, const CaptionEdit& caption, const nlohmann::json& text) {
  if (!captions.is_object()) captions = json::object();
  json& language = captions[caption.lang];
  if (!language.is_object()) language = json::object();
  json& scene = language[caption.scene];
  if (!scene.is_object()) scene = json::object();
  if (!caption.line) {
    scene[caption.field] = text.is_null() ? json("") : text;
    return;
  }
  json& lines = scene[caption.field];
  if (!lines.is_array()) lines = json::array();
  while (lines.size() <= *caption.line) lines.push_back("");
  lines[*caption.line] = text.is_null() ? json("") : text;
}

}  // namespace fq::clisim
