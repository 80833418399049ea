/*
 * Creates, edits and removes studios and sets their logos in the saved state. Each change is made
 * through a StateEdit and takes effect with its save, after which the changed record, or null for
 * a removal, is the answer. Input is checked before the edit opens, and the logo dialog runs with
 * no lock held. Accounts and app overrides refer to studios by id, so a removal has to clear those
 * as well.
 */
#include "commands/studios/studio_commands.hpp"

#include <algorithm>

#include "commands/app_state.hpp"
#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/state_edit.hpp"
#include "commands/state_lock.hpp"
#include "commands/studios/studio_rules.hpp"
#include "state/logo_image.hpp"
#include "state/state_json.hpp"
#include "util/list_edits.hpp"
#include "util/random.hpp"
#include "util/time_text.hpp"

namespace fq::commands {

using nlohmann::ordered_json;
using platform::Caller;
using state::Studio;

namespace {

// The reference points into the list of saved, so it must not be used once the lock or edit behind
// saved has ended or the list has changed.
Studio& find_studio(state::SavedState& saved, std::string_view id) {
  Studio* studio = util::find_by_id(saved.studios, id);
  if (!studio) throw command_error("unknown studio");
  return *studio;
}

Studio save_studio(AppState& state, const std::optional<std::string>& id, const std::string& name,
                   const std::string& color) {
  const std::string checked_name = check_studio_name(name);
  check_studio_color(color);

  StateEdit edit(state);
  Studio answer;
  if (id) {
    Studio& studio = find_studio(*edit, *id);
    studio.name = checked_name;
    studio.color = color;
    answer = studio;
  } else {
    // The limit applies to new studios only; with the list full, an existing one can still be
    // renamed or recoloured.
    if (edit->studios.size() >= kMaxStudios) {
      throw command_error("at most 100 studios");
    }
    answer = {util::random_hex_id(), checked_name, color, std::nullopt, util::utc_now_text()};
    edit->studios.push_back(answer);
  }
  edit.save();
  return answer;
}

// The new logo: none to clear it, else the data URL of the file the user picks. Nothing at all
// when the user cancels the dialog.
std::optional<std::optional<std::string>> new_logo(AppState& state, const Caller& caller,
                                                   bool clear) {
  // The outer optional is set and the inner one is empty, which means "clear". A plain
  // std::nullopt here would read as a cancelled dialog, and the logo would stay.
  if (clear) return std::optional<std::string>();
  platform::Shell& shell = *state.shell;
  const auto path = run_dialog(state, [&shell, parent = caller.label()] {
    return pick_studio_logo_blocking(shell, parent);
  });
  if (!path) return std::nullopt;
  auto logo = state::read_logo_file(*path);
  if (!logo.ok()) throw command_error(logo.error());
  return std::move(logo.value());
}

}  // namespace

CommandWork studio_save(const Args& args) {
  const std::string name = args.text("name");
  const std::string color = args.text("color");
  const auto id = args.optional_text("id");
  return [=](AppState& state, const Caller&) {
    return state::record_json(save_studio(state, id, name, color));
  };
}

CommandWork studio_remove(const Args& args) {
  const std::string id = args.text("id");
  return [=](AppState& state, const Caller&) -> ordered_json {
    StateEdit edit(state);
    util::remove_by_id(edit->studios, id);
    for (state::Account& account : edit->accounts) {
      // The account itself stays and merely belongs to no studio any more, while an app override
      // that names the studio is dropped whole below. One save covers all three changes, so no
      // reference to the removed id is left behind.
      if (account.studio == id) account.studio.reset();
    }
    std::erase_if(edit->overrides.app_studio,
                  [&](const state::AppStudio& entry) { return entry.studio == id; });
    edit.save();
    return nullptr;
  };
}

CommandWork studio_logo(const Args& args) {
  const std::string id = args.text("id");
  const bool clear = args.boolean("clear");
  return [=](AppState& state, const Caller& caller) -> ordered_json {
    {
      auto saved = lock_state(state);
      // Looked up only for its exception, so that the user is not asked to pick a file for an
      // unknown studio.
      find_studio(*saved, id);
    }
    // No lock while the dialog is open and the file is read: the studio may go meanwhile, so it
    // is looked up again.
    auto logo = new_logo(state, caller, clear);
    // A cancelled dialog answers null before any edit opens, so nothing is saved.
    if (!logo) return nullptr;

    StateEdit edit(state);
    Studio& studio = find_studio(*edit, id);
    studio.logo = std::move(*logo);
    const Studio answer = studio;
    edit.save();
    return state::record_json(answer);
  };
}

}  // namespace fq::commands
