/*
 * Maps a declared method to the function that does its work. A method with an entry in the table
 * gets that handler whatever its kind; the rest fall back on their kind, to the generic stored
 * read or store write.
 */
#include "methods/handlers.hpp"

#include <map>
#include <string_view>

#include "methods/account_methods.hpp"
#include "methods/folder_methods.hpp"
#include "methods/folder_reads.hpp"
#include "methods/portfolio.hpp"
#include "methods/price_reads.hpp"
#include "methods/read_engine.hpp"
#include "methods/report_page.hpp"
#include "methods/store_reads.hpp"
#include "methods/system_methods.hpp"
#include "methods/write_engine.hpp"

namespace fq::clisim {

Handler handler_for(const MethodDeclaration& declared) {
  // The table is built once, on the first call. Its string_view keys point at string literals,
  // which live as long as the program.
  static const std::map<std::string_view, Handler> kOwnHandlers = {
      {"system.tools", system_tools},
      {"system.methods", system_methods},
      {"portfolio.status", portfolio_status},
      {"account.check", check_account},
      {"apps.list", list_apps},
      {"project.inspect", inspect_project},
      {"project.init", init_project},
      {"import.fastlane", import_fastlane},
      {"apple.status", read_apple_status},
      {"play.status", read_play_status},
      {"reviews.list", read_reviews},
      {"listing.live", read_live_listing},
      {"art.thumb", read_art_thumb},
      {"reviews.drafts", read_reply_drafts},
      {"project.listings", read_listings},
      {"project.listing_text", read_listing_text},
      {"project.editable", read_editable},
      {"project.render", read_render},
      {"project.icon", read_icon},
      {"report", write_report},
      {"prices.current", read_current_prices},
  };
  // The table has to be asked before the kind, or a specific method such as "project.init" could
  // end up in the generic handlers below. A name misspelt in the table falls through the same way.
  if (const auto found = kOwnHandlers.find(declared.method); found != kOwnHandlers.end()) {
    return found->second;
  }
  if (declared.kind == "read") return stored_read;
  if (declared.changes_something()) return store_write;
  return nullptr;
}

}  // namespace fq::clisim
