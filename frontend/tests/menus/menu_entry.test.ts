import { describe, expect, it } from "vitest";
import { follow_path, normalize_menu, SEPARATOR, type MenuList, type NormalMenu } from "../../src/menus/menu_entry";

const item = (label: string, extra: object = {}) => ({ label, ...extra });
const labels = (menu: NormalMenu): unknown[] =>
  menu.map((entry) => (entry === SEPARATOR ? "|" : entry.submenu ? [entry.label, labels(entry.submenu)] : entry.label));

describe("normalize_menu", () => {
  it.each<[string, MenuList, unknown[]]>([
    ["empty places are dropped", [null, item("a"), undefined, false, item("b")], ["a", "b"]],
    ["only separators and empty places open nothing", [SEPARATOR, null, SEPARATOR, undefined], []],
    ["a leading separator goes", [SEPARATOR, item("a")], ["a"]],
    ["separators in a row become one", [item("a"), SEPARATOR, SEPARATOR, null, SEPARATOR, item("b")], ["a", "|", "b"]],
    ["trailing separators go", [item("a"), SEPARATOR, null, SEPARATOR], ["a"]],
    ["a submenu that normalises to nothing drops its item", [item("a"), item("sub", { submenu: [SEPARATOR, null] })], ["a"]],
    [
      "a dropped submenu leaves no double separator behind",
      [item("a"), SEPARATOR, item("sub", { submenu: [] }), SEPARATOR, item("b")],
      ["a", "|", "b"],
    ],
    [
      "submenus are normalised at every depth",
      [item("top", { submenu: [SEPARATOR, item("mid", { submenu: [item("leaf"), SEPARATOR] }), item("gone", { submenu: [null] })] })],
      [["top", [["mid", ["leaf"]]]]],
    ],
  ])("%s", (_case, list, expected) => {
    expect(labels(normalize_menu(list))).toEqual(expected);
  });

  it("keeps what an item says about itself", () => {
    const select = () => undefined;
    const [kept] = normalize_menu([{ label: "Remove", icon: "trash", danger: true, disabled: "busy", checked: false, onSelect: select }]);
    expect(kept).toEqual({ label: "Remove", icon: "trash", danger: true, disabled: "busy", checked: false, onSelect: select });
  });
});

describe("follow_path", () => {
  const menu = normalize_menu([
    item("Open"),
    item("Copy", { submenu: [item("Name"), item("More", { submenu: [item("Id")] })] }),
    item("Copy", { submenu: [item("Second")] }),
  ]);

  it.each<[string, string[], unknown[] | null]>([
    ["the root for an empty path", [], ["Open", ["Copy", ["Name", ["More", ["Id"]]]], ["Copy", ["Second"]]]],
    ["the first submenu of that label", ["Copy"], ["Name", ["More", ["Id"]]]],
    ["a submenu two steps down", ["Copy", "More"], ["Id"]],
    ["nothing for a label that is gone", ["Paste"], null],
    ["nothing for an item without a submenu", ["Open"], null],
    ["nothing when a later step is gone", ["Copy", "Name"], null],
  ])("gives %s", (_case, path, expected) => {
    const found = follow_path(menu, path);
    expect(found === null ? null : labels(found)).toEqual(expected);
  });
});
