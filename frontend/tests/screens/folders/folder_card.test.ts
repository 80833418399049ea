import { describe, expect, it } from "vitest";
import type { ProjectView } from "../../../src/host/host_records";
import { is_item, normalize_menu, type NormalMenu } from "../../../src/menus/menu_entry";
import { accounts_after_choice, accounts_of_kind } from "../../../src/screens/folders/account_choice";
import { code_spans } from "../../../src/screens/folders/code_spans";
import { folder_store_ids } from "../../../src/screens/folders/folder_ids";
import { card_actions, folder_menu, type FolderMenuHandlers } from "../../../src/screens/folders/folder_menu";
import { account, folder } from "../../support/app_list_inputs";

const STAR: ProjectView = { ...folder("star", { apple: "a1", play: "p1" }), path: "/home/dev/apps/star" };

function outline(menu: NormalMenu): string[] {
  return menu.map((entry) => {
    if (!is_item(entry)) return "---";
    const marks = [entry.disabled ? `(${String(entry.disabled)})` : "", entry.danger ? "(danger)" : ""].join("");
    const sub = entry.submenu ? ` [${outline(entry.submenu).join(", ")}]` : "";
    return `${entry.label}${marks}${sub}`;
  });
}

function recording(): { run: FolderMenuHandlers; done: string[] } {
  const done: string[] = [];
  const note = (what: string) => () => void done.push(what);
  return {
    done,
    run: {
      open: note("open"),
      reveal: note("reveal"),
      check: note("check"),
      gallery: note("gallery"),
      remove: note("remove"),
      copy: (text) => void done.push(`copy ${text}`),
    },
  };
}

describe("what a folder offers", () => {
  const both = [
    { store: "ios", id: "com.star", off: false },
    { store: "android", id: "com.star.play", off: false },
  ] as const;
  const none = [
    { store: "ios", id: null, off: false },
    { store: "android", id: null, off: false },
  ] as const;

  it.each<[string, ProjectView, boolean, readonly { store: "ios" | "android"; id: string | null; off: boolean }[], string[], string[]]>([
    [
      "a present folder, idle",
      STAR,
      false,
      both,
      ["open", "reveal", "check", "gallery"],
      [
        "Open",
        "Show in the file manager",
        "---",
        "Check",
        "Gallery",
        "---",
        "Copy [Copy path, Bundle id, Package name]",
        "---",
        "Remove Star Run from the list (the folder stays)(danger)",
      ],
    ],
    [
      "a present folder while another action runs",
      STAR,
      true,
      none,
      ["open", "reveal", "check", "gallery"],
      [
        "Open",
        "Show in the file manager",
        "---",
        "Check(Another action is running)",
        "Gallery(Another action is running)",
        "---",
        "Copy [Copy path]",
        "---",
        "Remove Star Run from the list (the folder stays)(danger)",
      ],
    ],
    [
      "a missing folder",
      { ...STAR, missing: true },
      false,
      both,
      ["locate"],
      ["Copy [Copy path, Bundle id, Package name]", "---", "Remove Star Run from the list (the folder stays)(danger)"],
    ],
  ])("%s", (_case, shown, busy, ids, actions, menu) => {
    expect(card_actions(shown)).toEqual(actions);
    expect(outline(normalize_menu(folder_menu({ folder: shown, name: "Star Run", ids, busy }, recording().run)))).toEqual(menu);
  });

  it("copies the path and the ids it shows", () => {
    const { run, done } = recording();
    const menu = normalize_menu(folder_menu({ folder: STAR, name: "Star Run", ids: both, busy: false }, run));
    const copy = menu.find((entry) => is_item(entry) && entry.label === "Copy");
    for (const entry of is_item(copy) ? (copy.submenu ?? []) : []) if (is_item(entry)) entry.onSelect?.();
    expect(done).toEqual(["copy /home/dev/apps/star", "copy com.star", "copy com.star.play"]);
  });
});

describe("the store badges of a folder", () => {
  it.each([
    ["no portfolio read yet: ids unknown, nothing marked", undefined, [null, false, null, false]],
    [
      "a read with both platforms",
      { app: { platforms: { ios: { bundleId: "com.a" }, android: { packageName: "com.a.play" } } } },
      ["com.a", false, "com.a.play", false],
    ],
    ["a read without Play: not set up there", { app: { platforms: { ios: { bundleId: "com.a" } } } }, ["com.a", false, null, true]],
    ["the config's summary names an id the platforms lack", { summary: { play: { packageName: "com.b" } }, app: {} }, [null, true, "com.b", false]],
  ])("%s", (_case, entry, [ios, ios_off, android, android_off]) => {
    const [apple, play] = folder_store_ids(entry);
    expect([apple.id, apple.off, play.id, play.off]).toEqual([ios, ios_off, android, android_off]);
  });
});

describe("the account pickers", () => {
  it.each<[string, "play" | "apple", string, { play: string | null; apple: string | null }]>([
    ["no Google Play account keeps the App Store one", "play", "", { play: null, apple: "a1" }],
    ["another Play account keeps the App Store one", "play", "p2", { play: "p2", apple: "a1" }],
    ["no App Store account keeps the Play one", "apple", "", { play: "p1", apple: null }],
  ])("%s", (_case, side, value, expected) => {
    expect(accounts_after_choice(STAR, side, value)).toEqual(expected);
  });

  it("offer the accounts of their store, by label", () => {
    const accounts = [
      { ...account("p2", "play"), label: "Studio B" },
      { ...account("a1", "apple"), label: "Apple" },
      { ...account("p1", "play"), label: "Studio A" },
    ];
    expect(accounts_of_kind(accounts, "play").map(({ id }) => id)).toEqual(["p1", "p2"]);
  });
});

describe("texts with commands", () => {
  it.each([
    ["run `a b` or `c`.", [["run ", false], ["a b", true], [" or ", false], ["c", true], [".", false]]],
    ["no code", [["no code", false]]],
    ["`x`", [["x", true]]],
  ])("%s", (text, expected) => {
    expect(code_spans(text).map((span) => [span.text, span.code])).toEqual(expected);
  });
});
