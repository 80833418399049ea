import { Fragment } from "preact";
import { page_text } from "../../texts/page_text";
import { KeyCaps } from "../../ui/KeyCaps";
import { modifier_label } from "../../ui/modifier_label";

/** Each shortcut's key sets; two sets are shown with the separator between them. */
function shortcuts(mod: string): { text: string; keys: string[][]; separator?: string }[] {
  return [
    { text: "settings.scPalette", keys: [[mod, "K"]] },
    { text: "nav.portfolio", keys: [[mod, "1"]] },
    { text: "settings.scWorkspace", keys: [[mod, "2"], [mod, "6"]], separator: "–" },
    { text: "settings.scTabs", keys: [[mod, "⇧", "["], [mod, "⇧", "]"]] },
    { text: "settings.scApps", keys: [["Alt", "↑"], ["Alt", "↓"]] },
    { text: "settings.scMenu", keys: [["⇧", "F10"]] },
    { text: "settings.scTabArrows", keys: [["←"], ["→"]] },
    { text: "settings.scClose", keys: [["Esc"]] },
    { text: "set.scQuit", keys: [[mod, "Q"]] },
  ];
}

export function ShortcutsSection() {
  return (
    <dl class="set-shortcuts">
      {shortcuts(modifier_label()).map(({ text, keys, separator = " " }) => (
        <div key={text} class="set-shortcut">
          <dt>{page_text(text)}</dt>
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
