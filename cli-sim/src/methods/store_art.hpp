#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fq::clisim {

// The stand-in has no real store art: it draws pictures that look like a store's, as
// "data:image/svg+xml;base64," URLs in the app's colour ("#rrggbb", else a slate grey).

// A screenshot of width x height: a caption from the scene ("03-boss" gives "Boss") over a phone
// screen with a few shapes, and the app's name.
std::string screenshot_image(std::string_view app_name, std::string_view scene,
                             std::string_view colour, int width, int height);

// A square app icon of `size`: a rounded tile with a shape and the initials of the app's name.
std::string icon_image(std::string_view app_name, std::string_view colour, int size);

struct ImageSize {
  int width;
  int height;
};

// The picture of an image file named `stem` (without its extension): the icon for "icon", else a
// screenshot of that scene, at `size`.
std::string art_image(std::string_view app_name, std::string_view stem, std::string_view colour,
                      ImageSize size);

// The size the app's stored answer `data` gives an image: "w" and "h" of the first object in it
// whose member `key` is the text `value`, else `fallback`. So a picture has the size the checks
// of the renders and the live art expect of it.
ImageSize stored_size(const nlohmann::json& data, std::string_view key, std::string_view value,
                      ImageSize fallback);

// "Star Run" gives "SR", "Tide Notes" "TN", "Orbit" "O": the first letter of the first two words.
std::string name_initials(std::string_view app_name);

// A scene's caption from its file stem: the leading "NN-" dropped, dashes and underscores as
// spaces, the first letter upper-case ("02-levels" gives "Levels"); a bare number gives "".
std::string scene_caption(std::string_view stem);

}  // namespace fq::clisim
