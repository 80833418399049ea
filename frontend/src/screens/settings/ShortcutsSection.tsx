import { Fragment } from "preact";
import { WORKSPACE_SCREENS } from "../../shell/route";
import { place_name } from "../../shell/screen_names";
import { page_text } from "../../texts/page_text";
import { KeyCaps } from "../../ui/KeyCaps";
import { modifier_label } from "../../ui/modifier_label";

// The keys after the portfolio's open the workspace screens in their order; the row names them by
// the titles the side bar gives them, so a screen added there is named here too.
const workspace_screens = () => WORKSPACE_SCREENS.map(place_name).join(", ");
const last_workspace_key = String(WORKSPACE_SCREENS.length + 1);

/** Each shortcut's name and key sets; two sets are shown with the separator between them. */
function shortcuts(mod: string): { name: string; keys: string[][]; separator?: string }[] {
  return [
    { name: page_text("settings.scPalette"), keys: [[mod, "K"]] },
    { name: page_text("nav.portfolio"), keys: [[mod, "1"]] },
    { name: workspace_screens(), keys: [[mod, "2"], [mod, last_workspace_key]], separator: "–" },
    { name: page_text("settings.scTabs"), keys: [[mod, "⇧", "["], [mod, "⇧", "]"]] },
    { name: page_text("settings.scApps"), keys: [["Alt", "↑"], ["Alt", "↓"]] },
    { name: page_text("settings.scMenu"), keys: [["⇧", "F10"]] },
    { name: page_text("settings.scTabArrows"), keys: [["←"], ["→"]] },
    { name: page_text("settings.scClose"), keys: [["Esc"]] },
    { name: page_text("set.scQuit"), keys: [[mod, "Q"]] },
  ];
}

export function ShortcutsSection() {
  return (
    <dl class="set-shortcuts">
      {shortcuts(modifier_label()).map(({ name, keys, separator = " " }) => (
        <div key={name} class="set-shortcut">
          <dt>{name}</dt>
          <dd>
            {keys.map((set, index) => (
              <Fragment key={index}>
                {index > 0 && <span class="muted">{separator}</span>}
                <KeyCaps keys={set} />
              </Fragment>
            ))}
          </dd>
        </div>
      ))}
    </dl>
  );
}
