#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// Local reads of an app folder, answered from the folder's config and the sample store's
// listings and reply drafts (the stand-in keeps the listing files' contents in its store).

nlohmann::json read_reply_drafts(Call& call);  // "reviews.drafts"
nlohmann::json read_listings(Call& call);      // "project.listings"
nlohmann::json read_listing_text(Call& call);  // "project.listing_text"
nlohmann::json read_editable(Call& call);      // "project.editable"
nlohmann::json read_render(Call& call);        // "project.render"
nlohmann::json read_icon(Call& call);          // "project.icon"

}  // namespace fq::clisim
