/*
 * Draws app icons and screenshots as SVG text and returns them as Base64 data URLs. The file stem
 * decides which drawing is made, and both are joined from small helpers for shapes and words.
 * Positions and sizes are fractions of the canvas, so one layout serves phones and tablets alike.
 * Words pass through markup_text and colours through fill_of before they enter the markup. A
 * separate search finds the size recorded for a picture in stored JSON, in the form the drawing
 * entry point takes.
 */
#include "methods/store_art.hpp"

#include <cstdint>
#include <span>

#include "confirm/base64url.hpp"
#include "methods/markup_text.hpp"

namespace fq::clisim {
namespace {

constexpr std::string_view kFallbackColour = "#64748b";
// The middle anchor makes the x of a text its centre, not its left edge.
constexpr std::string_view kFont = "font-family=\"sans-serif\" text-anchor=\"middle\"";

// The colour goes into attributes unescaped, so only "#" with six hex digits passes; "#FFF" is too
// short and gives the fallback.
bool is_hex_colour(std::string_view colour) {
  if (colour.size() != 7 || colour[0] != '#') return false;
  for (const char c : colour.substr(1)) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

std::string fill_of(std::string_view colour) {
  return std::string(is_hex_colour(colour) ? colour : kFallbackColour);
}

// Standard Base64 with padding, as data URLs expect it.
std::string base64(std::string_view text) {
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // Maps the URL-safe alphabet to the standard one and pads to full groups of four: a single byte
  // gives two characters and "==".
  std::string out = confirm::base64url_encode(bytes);
  for (char& c : out) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (out.size() % 4 != 0) out += '=';
  return out;
}

std::string data_url(const std::string& svg) {
  return "data:image/svg+xml;base64," + base64(svg);
}

// The viewBox equals the pixel size, so one drawing unit is one pixel and the shape helpers can
// count in pixels. The caller must add the closing tag.
std::string svg_open(int width, int height) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\">";
}

// Cuts off the fraction: 91.8 becomes 91. On a tiny canvas a detail can shrink to 0 and vanish.
std::string number(double value) {
  return std::to_string(static_cast<long>(value));
}

std::string rect(double x, double y, double w, double h, double r, const std::string& fill,
                 std::string_view opacity = "1") {
  return "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) +
         "\" height=\"" + number(h) + "\" rx=\"" + number(r) + "\" fill=\"" + fill +
         "\" fill-opacity=\"" + std::string(opacity) + "\"/>";
}

std::string circle(double cx, double cy, double r, const std::string& fill,
                   std::string_view opacity = "1") {
  return "<circle cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" r=\"" + number(r) +
         "\" fill=\"" + fill + "\" fill-opacity=\"" + std::string(opacity) + "\"/>";
}

std::string text(double x, double y, double size, const std::string& fill, std::string_view words) {
  return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-size=\"" + number(size) +
         "\" font-weight=\"700\" fill=\"" + fill + "\" " + std::string(kFont) + ">" +
         markup_text(words) + "</text>";
}

// Digits count as well. Only ASCII is known, so the bytes of an accented letter act as a word
// break in name_initials.
bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string name_initials(std::string_view app_name) {
  std::string out;
  // Only the first character of a word is taken, and at most two: "my photo app" gives "MP",
  // "iPhone" gives "I". A name without ASCII letters or digits gives an empty text.
  bool at_word_start = true;
  for (const char c : app_name) {
    if (!is_letter(c)) {
      at_word_start = true;
      continue;
    }
    if (at_word_start && out.size() < 2) out += upper(c);
    at_word_start = false;
  }
  return out;
}

std::string scene_caption(std::string_view stem) {
  // Drops a leading order number and one separator after it: "01-home_screen" becomes "Home
  // screen".
  std::size_t start = 0;
  while (start < stem.size() && stem[start] >= '0' && stem[start] <= '9') ++start;
  if (start < stem.size() && (stem[start] == '-' || stem[start] == '_')) ++start;
  // A stem of digits alone has no caption. Returning here also keeps the access to the first
  // character below in range.
  if (start == stem.size()) return {};
  std::string caption(stem.substr(start));
  for (char& c : caption) {
    if (c == '-' || c == '_') c = ' ';
  }
  caption[0] = upper(caption[0]);
  return caption;
}

std::string screenshot_image(std::string_view app_name, std::string_view scene,
                             std::string_view colour, int width, int height) {
  const std::string fill = fill_of(colour);
  const double w = width;
  const double h = height;
  const std::string caption = scene_caption(scene);
  std::string svg = svg_open(width, height);
  // Shapes are painted in the order they are added, so the background must come first and the
  // panel before its contents.
  svg +=
      "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
      "stop-color=\"" +
      fill +
      "\"/><stop offset=\"1\" stop-color=\"#0f172a\"/>"
      "</linearGradient></defs>";
  svg += "<rect width=\"" + number(w) + "\" height=\"" + number(h) + "\" fill=\"url(#sky)\"/>";
  if (!caption.empty()) svg += text(w / 2, h * 0.1, w * 0.085, "#ffffff", caption);
  // The phone screen: a hero shape, two lines of text and a button.
  svg += rect(w * 0.12, h * 0.15, w * 0.76, h * 0.8, w * 0.07, "#ffffff", "0.95");
  svg += circle(w / 2, h * 0.36, w * 0.17, fill);
  svg += circle(w * 0.62, h * 0.31, w * 0.06, "#ffffff", "0.6");
  // The radius is half the height, which gives the bars and the button round ends.
  svg += rect(w * 0.22, h * 0.55, w * 0.56, h * 0.03, h * 0.015, fill, "0.45");
  svg += rect(w * 0.22, h * 0.61, w * 0.38, h * 0.03, h * 0.015, fill, "0.25");
  svg += rect(w * 0.22, h * 0.7, w * 0.56, h * 0.055, h * 0.0275, fill);
  svg += text(w / 2, h * 0.86, w * 0.065, fill, app_name);
  return data_url(svg + "</svg>");
}

std::string icon_image(std::string_view app_name, std::string_view colour, int size) {
  const std::string fill = fill_of(colour);
  const double s = size;
  std::string svg = svg_open(size, size);
  svg += rect(0, 0, s, s, s * 0.22, fill);
  // The circle reaches 4 percent past the top and right edges, where the canvas cuts it off.
  svg += circle(s * 0.74, s * 0.26, s * 0.3, "#ffffff", "0.2");
  svg += rect(s * 0.14, s * 0.78, s * 0.72, s * 0.06, s * 0.03, "#ffffff", "0.35");
  // Written out instead of using the text helper, because it needs percentages and a central
  // baseline.
  svg += "<text x=\"50%\" y=\"48%\" dominant-baseline=\"central\" font-size=\"" + number(s * 0.4) +
         "\" font-weight=\"700\" fill=\"#ffffff\" " + std::string(kFont) + ">" +
         markup_text(name_initials(app_name)) + "</text>";
  return data_url(svg + "</svg>");
}

std::string art_image(std::string_view app_name, std::string_view stem, std::string_view colour,
                      ImageSize size) {
  // Icons are square, so the height is ignored here.
  if (stem == "icon") return icon_image(app_name, colour, size.width);
  return screenshot_image(app_name, stem, colour, size.width, size.height);
}

// Searches depth first for an object whose `key` holds the value and which has whole, positive "w"
// and "h". The first such object wins.
ImageSize stored_size(const nlohmann::json& data, std::string_view key, std::string_view value,
                      ImageSize fallback) {
  if (data.is_object()) {
    const auto found = data.find(key);
    if (found != data.end() && found->is_string() &&
        found->get_ref<const std::string&>() == value) {
      const auto w = data.find("w");
      const auto h = data.find("h");
      if (w != data.end() && h != data.end() && w->is_number_integer() && h->is_number_integer() &&
          w->get<int>() > 0 && h->get<int>() > 0) {
        return {w->get<int>(), h->get<int>()};
      }
    }
  }
  // A match without a usable size does not end the search; its own members are searched next.
  if (data.is_structured()) {
    for (const auto& element : data) {
      // Inner calls use a width of 0 to say "not found", so the real fallback is returned only
      // after the outermost call has tried every element.
      const ImageSize size = stored_size(element, key, value, {0, 0});
      if (size.width > 0) return size;
    }
  }
  return fallback;
}

}  // namespace fq::clisim
