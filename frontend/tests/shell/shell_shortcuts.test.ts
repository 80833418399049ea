import { describe, expect, it } from "vitest";
import { shortcut_action, type KeyPress, type ShortcutAction, type ShortcutState } from "../../src/shell/shortcuts";

const NO_MODIFIERS = { ctrlKey: false, metaKey: false, altKey: false, shiftKey: false };
const press = (key: string, modifiers: Partial<KeyPress> = {}): KeyPress => ({ key, ...NO_MODIFIERS, ...modifiers });
const ctrl = (key: string, more: Partial<KeyPress> = {}) => press(key, { ctrlKey: true, ...more });
const alt = (key: string, more: Partial<KeyPress> = {}) => press(key, { altKey: true, ...more });

/** On an app screen with five sections, Linux, nothing open, focus on the page. */
const ON_APP: ShortcutState = { apple: false, overlayOpen: false, inField: false, menuOrDialogOpen: false, appSections: 5 };
const ON_PORTFOLIO: ShortcutState = { ...ON_APP, appSections: null };

describe("the page's keys", () => {
  it.each<[string, KeyPress, Partial<ShortcutState>, ShortcutAction | null]>([
    ["mod+K opens the palette", ctrl("k"), {}, { kind: "palette" }],
    ["mod+K with Caps Lock", ctrl("K"), {}, { kind: "palette" }],
    ["mod+K closes it again while it is open", ctrl("k"), { overlayOpen: true }, { kind: "palette" }],
    ["mod+K from inside a field", ctrl("k"), { inField: true }, { kind: "palette" }],
    ["mod+Shift+K is not the palette", ctrl("K", { shiftKey: true }), {}, null],
    ["Alt+mod+K is not the palette", ctrl("k", { altKey: true }), {}, null],
    ["Cmd is the modifier on Apple systems", press("k", { metaKey: true }), { apple: true }, { kind: "palette" }],
    ["Ctrl is no modifier on Apple systems", ctrl("k"), { apple: true }, null],
    ["Cmd is no modifier elsewhere", press("k", { metaKey: true }), {}, null],

    ["mod+Q quits", ctrl("q"), {}, { kind: "quit" }],
    ["mod+Q with Caps Lock", ctrl("Q"), {}, { kind: "quit" }],
    ["mod+Q from inside a field, over the palette and a dialog", ctrl("q"), { inField: true, overlayOpen: true, menuOrDialogOpen: true }, { kind: "quit" }],
    ["mod+Q off an app screen", ctrl("q"), ON_PORTFOLIO, { kind: "quit" }],
    ["Cmd+Q quits on Apple systems", press("q", { metaKey: true }), { apple: true }, { kind: "quit" }],
    ["mod+Shift+Q is not the quit", ctrl("Q", { shiftKey: true }), {}, null],
    ["Alt+mod+Q is not the quit", ctrl("q", { altKey: true }), {}, null],
    ["a plain q is not the quit", press("q"), {}, null],

    ["Alt+Down goes to the next app", alt("ArrowDown"), {}, { kind: "step-app", delta: 1 }],
    ["Alt+Up goes to the previous app", alt("ArrowUp"), {}, { kind: "step-app", delta: -1 }],
    ["Alt+Down works from the portfolio", alt("ArrowDown"), ON_PORTFOLIO, { kind: "step-app", delta: 1 }],
    ["Alt+Down is the field's inside a field", alt("ArrowDown"), { inField: true }, null],
    ["Alt+Shift+Down is not ours", alt("ArrowDown", { shiftKey: true }), {}, null],
    ["Alt+mod+Down is not ours", alt("ArrowDown", { ctrlKey: true }), {}, null],
    ["Alt+Down waits while the guide is open", alt("ArrowDown"), { overlayOpen: true }, null],

    ["mod+1 opens the portfolio", ctrl("1"), {}, { kind: "go", route: { screen: "portfolio" } }],
    ["mod+2 opens the app folders", ctrl("2"), ON_PORTFOLIO, { kind: "go", route: { screen: "apps" } }],
    ["mod+6 opens the settings", ctrl("6"), { inField: true }, { kind: "go", route: { screen: "settings" } }],
    ["mod+7 does nothing", ctrl("7"), {}, null],
    ["mod+Shift+1 does nothing", ctrl("1", { shiftKey: true }), {}, null],
    ["mod+1 waits while the palette is open", ctrl("1"), { overlayOpen: true }, null],

    ["a digit opens that section", press("3"), {}, { kind: "section", index: 2 }],
    ["9 opens the ninth section when there is one", press("9"), { appSections: 9 }, { kind: "section", index: 8 }],
    ["a digit beyond the sections does nothing", press("6"), {}, null],
    ["0 is no section", press("0"), {}, null],
    ["a digit typed into a field is the field's", press("2"), { inField: true }, null],
    ["a digit while a menu or dialog is open is theirs", press("2"), { menuOrDialogOpen: true }, null],
    ["a digit with Alt is not ours", alt("2"), {}, null],
    ["a digit with the other platform's modifier is not ours", press("2", { metaKey: true }), {}, null],
    ["a digit off an app screen does nothing", press("2"), ON_PORTFOLIO, null],

    ["mod+Shift+] goes to the next section", ctrl("]", { shiftKey: true }), {}, { kind: "step-section", delta: 1 }],
    ["mod+Shift+} as a US layout sends it", ctrl("}", { shiftKey: true }), {}, { kind: "step-section", delta: 1 }],
    ["mod+Shift+{ goes to the previous section", ctrl("{", { shiftKey: true }), {}, { kind: "step-section", delta: -1 }],
    ["mod+[ without Shift is not ours", ctrl("["), {}, null],
    ["mod+Shift+] off an app screen does nothing", ctrl("]", { shiftKey: true }), ON_PORTFOLIO, null],
    ["a plain letter is not ours", press("a"), {}, null],
  ])("%s", (_case, key, state, action) => {
    const base = state.appSections === null ? ON_PORTFOLIO : ON_APP;
    expect(shortcut_action(key, { ...base, ...state })).toEqual(action);
  });
});
