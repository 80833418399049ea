#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "store/app_view.hpp"

namespace fq::clisim {

// The files of an app folder that project.edit writes, relative to the folder.
inline constexpr const char* kPlayListingFile = "store/listing.md";
inline constexpr const char* kAppleListingFile = "store/appstore.md";
inline constexpr const char* kContactFile = ".ferroquill/contact.json";
inline constexpr const char* kCaptionsFile = "store/copy.json";

// What those files hold. A file the folder does not have yet reads as the sample app's data
// (its listings and captions), or as empty (its contact), so a folder that holds only its
// config still shows the sample texts until an edit is saved.
struct FolderTexts {
  nlohmann::json config;    // the config file as read with the call's target
  nlohmann::json contact;   // {field: text}
  nlohmann::json play;      // listing texts by Google Play language code
  nlohmann::json apple;     // listing texts by App Store locale
  nlohmann::json captions;  // language to scene to {"eyebrow", "title", "sub"}
};

FolderTexts read_folder_texts(const AppView& view);

// The text of the listing file of a store ("play" or "apple") holding these texts.
std::string listing_file_text(const std::string& store, const nlohmann::json& by_language);

// Replaces the file `rel` below `folder` with `text` in one step (a temporary file beside it,
// then a rename), creating its folders. Throws ToolFailure when it cannot be written.
void replace_folder_file(const std::filesystem::path& folder, const std::string& rel,
                         const std::string& text);

}  // namespace fq::clisim
