// @vitest-environment happy-dom
// The shortcuts list names, for the keys that open screens, every screen those keys open: what the
// list says and what the keys do come from the same places.
import { render } from "preact";
import { afterEach, expect, it } from "vitest";
import { ShortcutsSection } from "../../../src/screens/settings/ShortcutsSection";
import { shortcut_action } from "../../../src/shell/shortcuts";
import { place_name } from "../../../src/shell/screen_names";

afterEach(() => render(null, document.body));

const QUIET = { apple: false, overlayOpen: false, inField: false, menuOrDialogOpen: false, appSections: null };

function opened_by_ctrl(digit: number): string {
  const action = shortcut_action({ key: String(digit), ctrlKey: true, metaKey: false, altKey: false, shiftKey: false }, QUIET);
  if (action?.kind !== "go" || action.route.screen === "app") throw new Error(`Ctrl+${digit} opens no screen`);
  return place_name(action.route.screen);
}

it("names each screen that Ctrl+2 to Ctrl+6 open, in the keys' order", () => {
  render(<ShortcutsSection />, document.body);
  const rows = [...document.querySelectorAll(".set-shortcut")].map((row) => ({
    text: row.querySelector("dt")?.textContent ?? "",
    keys: row.querySelector("dd")?.textContent ?? "",
  }));
  const workspace = rows.find((row) => /2.*6/.test(row.keys));
  expect(workspace?.text).toBe([2, 3, 4, 5, 6].map(opened_by_ctrl).join(", "));
});
