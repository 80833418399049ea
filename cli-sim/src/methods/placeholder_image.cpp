/*
 * Builds a small SVG tile as text and returns it as a Base64 data URL. The colour is checked and
 * the label cut down before either is joined into the markup, so neither can end its attribute or
 * element early. The sizes are computed in whole numbers from the width and height the caller
 * gives.
 */
#include "methods/placeholder_image.hpp"

#include <cstdint>
#include <span>

#include "confirm/base64url.hpp"

namespace fq::clisim {
namespace {

// Accepts "#" and exactly six hex digits in either case; the short form "#abc" fails the length
// test, and the caller then uses its grey.
bool is_hex_colour(std::string_view colour) {
  if (colour.size() != 7 || colour[0] != '#') return false;
  for (const char c : colour.substr(1)) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// Up to three letters or digits of the label, so nothing needs escaping inside the SVG.
std::string initials(std::string_view label) {
  std::string out;
  for (const char c : label) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (plain && out.size() < 3) out += c;
  }
  return out;
}

// Standard Base64 with padding, as data URLs expect it.
std::string base64(std::string_view text) {
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // The encoder's alphabet is the URL-safe one, so two characters are mapped back. Padding then
  // fills the last group of four: 6 characters get 2 "=".
  std::string out = confirm::base64url_encode(bytes);
  for (char& c : out) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (out.size() % 4 != 0) out += '=';
  return out;
}

}  // namespace

std::string placeholder_image(std::string_view label, std::string_view colour, int width,
                              int height) {
  const std::string fill = is_hex_colour(colour) ? std::string(colour) : "#64748b";
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  // A third of the shorter side, rounded down: 120 by 90 gives 30.
  const std::string font = std::to_string((width < height ? width : height) / 3);
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
      "\" viewBox=\"0 0 " + w + " " + h + "\"><rect width=\"" + w + "\" height=\"" + h +
      "\" rx=\"" + std::to_string(width / 8) + "\" fill=\"" + fill +
      "\"/><text x=\"50%\" y=\"50%\" dominant-baseline=\"central\" text-anchor=\"middle\" "
      "font-family=\"sans-serif\" font-size=\"" +
      font + "\" fill=\"#ffffff\">" + initials(label) + "</text></svg>";
  return "data:image/svg+xml;base64," + base64(svg);
}

}  // namespace fq::clisim
