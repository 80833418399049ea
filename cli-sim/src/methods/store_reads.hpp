#pragma once

#include <nlohmann/json.hpp>

#include "rpc/tool.hpp"

namespace fq::clisim {

// Store reads whose answers follow the sample store's releases, reviews and listings, so that
// confirmed writes show up in them.

// "apple.status": the stored submissions and builds, with "versions" from the App Store releases.
nlohmann::json read_apple_status(Call& call);
// "play.status": "tracks" from the Google Play releases, with the app's category.
nlohmann::json read_play_status(Call& call);
// "reviews.list": the reviews of the last "days" (Google Play keeps 7), newest first.
nlohmann::json read_reviews(Call& call);
// "listing.live": the live listing texts of both stores.
nlohmann::json read_live_listing(Call& call);
// "art.thumb": a picture for one live store image.
nlohmann::json read_art_thumb(Call& call);

}  // namespace fq::clisim
