#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "methods/caller_keys.hpp"
#include "methods/target.hpp"
#include "rpc/tool.hpp"

namespace fq::clisim {

// One store side of the app a call works on.
struct SideState {
  bool named = false;   // the app folder's config or the store-only description names it
  std::string problem;  // why it cannot be read: not on the store, or the keys cannot see it

  bool readable() const { return named && problem.empty(); }
};

// The app of a call, copied out of the sample store, with what the caller's keys can reach.
struct AppView {
  Target target;
  nlohmann::json app;  // the sample app, null when the store has none with these ids
  CallerKeys keys;
  SideState apple;
  SideState play;

  std::string slug() const;
};

// Reads the target and the credentials of the call. `need_config`: an app folder must hold a
// ferroquill config.
AppView view_app(Call& call, bool need_config = true);

// The same for a target given apart from the call's params ({"project"} or {"virtual"}), seen
// with these keys.
AppView view_target(Tool& tool, const nlohmann::json& target_params, CallerKeys keys,
                    bool need_config);

// Throws ToolFailure when the view does not have what the method's scope needs: an app folder,
// a readable App Store or Google Play side, or for "stores" at least one readable side.
void require_scope(const AppView& view, const MethodDeclaration& declared);

// The tag of a method's output lines: its store, or "store" / "local".
std::string_view line_tag(const MethodDeclaration& declared);

}  // namespace fq::clisim
