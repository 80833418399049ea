/*
 * Creates, edits and removes studios and sets their logos, all inside the saved state. Each change
 * is made under the saved-state lock and saved before the lock goes, and the answer is a copy
 * rather than a reference into the list. The logo command is the exception in shape: it locks
 * twice, with the file dialog in between.
 */
#include "workspace/studio_commands.hpp"

#include <algorithm>

#include "commands/command_error.hpp"
#include "commands/dialogs.hpp"
#include "commands/guard.hpp"
#include "commands/list_edits.hpp"
#include "util/random.hpp"
#include "util/time_text.hpp"
#include "workspace/logo_image.hpp"
#include "workspace/save_state.hpp"
#include "workspace/save_state_or_fail.hpp"
#include "workspace/state_json.hpp"
#include "workspace/studio_rules.hpp"

namespace fq::workspace {
namespace {

using commands::AppState;
using commands::Args;
using nlohmann::ordered_json;
using platform::Caller;

// The reference points into the studio list, so it is good only while the caller holds the lock
// and adds or removes no studio.
Studio& find_studio(SavedState& saved, std::string_view id) {
  Studio* studio = commands::find_by_id(saved.studios, id);
  if (!studio) throw commands::command_error("unknown studio");
  return *studio;
}

ordered_json studio_save(AppState& state, const Caller& caller, const Args& args) {
  const std::string name = args.text("name");
  const std::string color = args.text("color");
  const auto id = args.optional_text("id");
  return record_json(save_studio(state, caller, id, name, color));
}

// Removes the studio together with what refers to it: its accounts stay but lose their studio, and
// app assignments to it are deleted. One save covers all three edits, so a stored state never
// points at a studio that is gone.
ordered_json studio_remove(AppState& state, const Caller& caller, const Args& args) {
  const std::string id = args.text("id");
  commands::ensure_main_page(caller);

  auto saved = commands::lock_state(state);
  commands::remove_by_id(saved->studios, id);
  for (Account& account : saved->accounts) {
    if (account.studio == id) account.studio.reset();
  }
  std::erase_if(saved->overrides.app_studio,
                [&](const AppStudio& entry) { return entry.studio == id; });
  save_state_or_fail(state, *saved);
  return nullptr;
}

// The new logo: none to clear it, else the data URL of the file the user picks. Nothing at all
// when the user cancels the dialog.
std::optional<std::optional<std::string>> new_logo(AppState& state, const Caller& caller,
                                                   bool clear) {
  // The outer optional is filled and the inner one empty, which means "clear the logo". Returning
  // std::nullopt instead would mean "cancelled" and leave the logo as it is.
  if (clear) return std::optional<std::string>();
  platform::Shell& shell = *state.shell;
  const auto path = commands::run_dialog(state, [&shell, parent = caller.label()] {
    return commands::pick_studio_logo_blocking(shell, parent);
  });
  // Cancelling is no error: studio_logo answers null and saves nothing.
  if (!path) return std::nullopt;
  auto logo = read_logo_file(*path);
  if (!logo.ok()) throw commands::command_error(logo.error());
  return std::move(logo.value());
}

ordered_json studio_logo(AppState& state, const Caller& caller, const Args& args) {
  const std::string id = args.text("id");
  const bool clear = args.boolean("clear");
  commands::ensure_main_page(caller);
  {
    // Looked up only to refuse an unknown id before a dialog opens. The reference is dropped with
    // the lock.
    auto saved = commands::lock_state(state);
    find_studio(*saved, id);
  }
  // No lock while the dialog is open and the file is read: the studio may go meanwhile, so it
  // is looked up again.
  auto logo = new_logo(state, caller, clear);
  if (!logo) return nullptr;

  auto saved = commands::lock_state(state);
  Studio& studio = find_studio(*saved, id);
  studio.logo = std::move(*logo);
  const Studio answer = studio;
  save_state_or_fail(state, *saved);
  return record_json(answer);
}

// studio_logo waits for the user's choice of file and is the one async entry.
constexpr commands::CommandSpec kStudioCommands[] = {
    {"studio_save", commands::CommandKind::sync, studio_save},
    {"studio_remove", commands::CommandKind::sync, studio_remove},
    {"studio_logo", commands::CommandKind::async, studio_logo},
};

}  // namespace

Studio save_studio(AppState& state, const Caller& caller, const std::optional<std::string>& id,
                   const std::string& name, const std::string& color) {
  commands::ensure_main_page(caller);
  // The checked name is the one stored, not the raw argument. Both checks run before the lock, so
  // bad input changes nothing.
  const std::string checked_name = check_studio_name(name);
  check_studio_color(color);

  auto saved = commands::lock_state(state);
  Studio answer;
  if (id) {
    Studio& studio = find_studio(*saved, *id);
    studio.name = checked_name;
    studio.color = color;
    // Copied while the lock is held, since the list element may change or go once it is released.
    answer = studio;
  } else {
    // The limit applies only to creation: with a full list, studios can still be renamed and
    // recoloured.
    if (saved->studios.size() >= kMaxStudios) {
      throw commands::command_error("at most 100 studios");
    }
    answer = {util::random_hex_id(), checked_name, color, std::nullopt, util::utc_now_text()};
    saved->studios.push_back(answer);
  }
  save_state_or_fail(state, *saved);
  return answer;
}

void add_studio_commands(commands::CommandTable& table) {
  table.add(kStudioCommands);
}

}  // namespace fq::workspace
