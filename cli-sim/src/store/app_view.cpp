/*
 * Works out which app a call means and whether each store side can be read with the caller's keys.
 * view_target resolves the target, picks up the stored record and fills both side states without
 * refusing over an access problem. require_scope then turns such a problem into a ToolFailure, but
 * only where the method's scope needs that side.
 */
#include "store/app_view.hpp"

#include "rpc/json_access.hpp"

namespace fq::clisim {
namespace {

// An unnamed side has no problem text. A named side without a record says so: an empty app_id
// gives "the config names no Google Play app", any other gives the id and "is not on Google Play".
// With a record, the access check's text stands.
SideState side_state(bool named, const json* side, const std::string& app_id,
                     std::string_view store, const std::string& access_problem) {
  SideState state;
  state.named = named;
  if (!named) return state;
  if (side == nullptr) {
    state.problem = app_id.empty() ? "the config names no " + std::string(store) + " app"
                                   : app_id + " is not on " + std::string(store);
  } else {
    state.problem = access_problem;
  }
  return state;
}

}  // namespace

std::string AppView::slug() const {
  return text_or_empty(app, "slug");
}

AppView view_app(Call& call, bool need_config) {
  return view_target(call.tool, call.params(), read_caller_keys(call.params()), need_config);
}

AppView view_target(Tool& tool, const nlohmann::json& target_params, CallerKeys keys,
                    bool need_config) {
  AppView view;
  view.keys = std::move(keys);
  {
    // The lock covers the lookup alone; the access checks below work from view.app.
    const auto apps = tool.store.apps().lock();
    view.target = resolve_target(target_params, *apps, need_config);
    if (view.target.app) view.app = apps->apps[*view.target.app];
  }
  const auto& accounts = tool.store.accounts();
  // With no app resolved both sides stay null, and a side the target names then reports a missing
  // app.
  const json* apple = view.app.is_null() ? nullptr : apple_side(view.app);
  const json* play = view.app.is_null() ? nullptr : play_side(view.app);
  view.apple = side_state(
      view.target.names_apple, apple,
      view.target.bundle_id.empty() ? view.target.apple_app_id : view.target.bundle_id,
      "App Store Connect", apple ? apple_access_problem(view.keys, accounts, *apple) : "");
  view.play = side_state(view.target.names_play, play, view.target.package_name, "Google Play",
                         play ? play_access_problem(view.keys, accounts, *play) : "");
  return view;
}

void require_scope(const AppView& view, const MethodDeclaration& declared) {
  // The named test comes first because side_state leaves the problem empty for an unnamed side,
  // which would otherwise pass.
  const auto need_side = [&](const SideState& side, std::string_view store) {
    if (!side.named) throw ToolFailure(view.target.name + " is not on " + std::string(store), 2);
    if (!side.problem.empty()) throw ToolFailure(side.problem, 2);
  };
  switch (declared.scope) {
    case Scope::none:
      return;
    case Scope::folder:
      if (!view.target.folder) throw ToolFailure(declared.method + " needs an app folder", 2);
      return;
    case Scope::apple:
      need_side(view.apple, "the App Store");
      return;
    case Scope::play:
      need_side(view.play, "Google Play");
      return;
    case Scope::stores:
      // One readable store is enough. When neither is, Apple's problem is reported before Google
      // Play's.
      if (view.apple.readable() || view.play.readable()) return;
      if (!view.apple.problem.empty()) throw ToolFailure(view.apple.problem, 2);
      if (!view.play.problem.empty()) throw ToolFailure(view.play.problem, 2);
      throw ToolFailure(view.target.name + " is on neither store", 2);
  }
}

// Apple is tested first, by name prefix or scope, then Play. A method matching neither, such as
// one with Scope::stores and no prefix, gets "store" if it uses the network and "local" if not.
std::string_view line_tag(const MethodDeclaration& declared) {
  if (declared.method.starts_with("apple.") || declared.scope == Scope::apple) return "apple";
  if (declared.method.starts_with("play.") || declared.scope == Scope::play) return "play";
  return declared.network ? "store" : "local";
}

}  // namespace fq::clisim
