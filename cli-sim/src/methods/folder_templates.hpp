#pragma once

#include <string>
#include <vector>

#include "methods/new_files.hpp"

namespace fq::clisim {

// The files "project.init" starts an app folder with, for a profile ("app", "game" or
// "subscription-app") and the app's name. Every answer in them is a placeholder to edit.
std::vector<NewFile> init_templates(const std::string& profile, const std::string& app_name);

// A lower-case id made of the name's letters and digits ("Star Run!" -> "starrun"), "app" when
// it has none.
std::string id_from_name(const std::string& name);

}  // namespace fq::clisim
