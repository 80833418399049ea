import { describe, expect, it } from "vitest";
import { split_label } from "../../src/tray_panel/label_split";
import { filter_items, filter_words, find_level, panel_title } from "../../src/tray_panel/menu_rows";
import type { MenuNode } from "../../src/tray_panel/panel_host";

const item = (id: string, label: string, enabled = true): MenuNode => ({ kind: "item", id, label, enabled });
const sub = (key: string, label: string, items: MenuNode[]): MenuNode => ({ kind: "sub", key, label, items });
const SEP: MenuNode = { kind: "sep" };

const TREE: MenuNode[] = [
  item("tray-open", "Open ferroquill"),
  SEP,
  sub("apps", "Apps", [item("tray-app:a", "Işık Oyunu  ·  In review"), sub("games", "Games  ·  2", [item("g", "Grid")])]),
  // A second sub with the same key is never reached: the first one wins.
  sub("apps", "Shadow apps", []),
  item("tray-quit", "Quit ferroquill"),
];

describe("split_label", () => {
  it.each([
    ["Tiny Tactics  ·  In review 2.4.0", { text: "Tiny Tactics", value: "In review 2.4.0" }],
    ["· starts with the dot", { text: "· starts with the dot", value: null }],
    ["  Quiet Notes  ", { text: "Quiet Notes", value: null }],
    ["Name ·   ", { text: "Name", value: null }],
    ["a · b · c", { text: "a", value: "b · c" }],
  ])("%j", (label, expected) => {
    expect(split_label(label)).toEqual(expected);
  });
});

describe("find_level and panel_title", () => {
  it.each([
    ["the root", [], ["tray-open", "sep", "apps", "apps", "tray-quit"], "ferroquill"],
    ["a sub item, by the first sub with the key", ["apps"], ["tray-app:a", "games"], "Apps"],
    ["a nested sub item, titled by its label's text", ["apps", "games"], ["g"], "Games"],
  ])("walks to %s", (_, path, ids, title) => {
    const level = find_level(TREE, path);
    expect(level?.items.map((node) => (node.kind === "item" ? node.id : node.kind === "sub" ? node.key : "sep"))).toEqual(ids);
    expect(panel_title(level, path, "ferroquill")).toBe(title);
  });

  it.each([
    [["old-games"], "old games"],
    [["apps", "tray-app:a"], "tray app:a"],
    [["apps", "games", "more-and-more"], "more and more"],
  ])("finds no level for %j and titles it by the last key", (path, title) => {
    expect(find_level(TREE, path)).toBeNull();
    expect(panel_title(null, path, "ferroquill")).toBe(title);
  });
});

describe("the filter", () => {
  const labels = (nodes: MenuNode[]) => nodes.map((node) => (node.kind === "sep" ? "—" : node.label));

  it.each([
    ["no words keeps everything, separators too", "  ", "en-US", ["Open ferroquill", "—", "Apps", "Shadow apps", "Quit ferroquill"]],
    ["every word must match, in any order", "QUIT  ferro", "en-US", ["Quit ferroquill"]],
    ["sub items match by label", "apps", "en-US", ["Apps", "Shadow apps"]],
    ["nothing matching leaves nothing", "zzz", "en-US", []],
  ])("%s", (_, filter, locale, expected) => {
    expect(labels(filter_items(TREE, filter, locale))).toEqual(expected);
  });

  it.each([
    // Turkish lower-cases I to dotless ı: only the Turkish rule finds "ışık" by typing "IŞIK".
    ["tr-TR", ["Işık Oyunu  ·  In review"]],
    ["en-US", []],
  ])("lower-cases the label and the words with the rules of %s", (locale, expected) => {
    const apps = find_level(TREE, ["apps"])!.items;
    expect(labels(filter_items(apps, "IŞIK", locale))).toEqual(expected);
  });

  it("matches the value part of a label", () => {
    const apps = find_level(TREE, ["apps"])!.items;
    expect(labels(filter_items(apps, "review", "en-US"))).toEqual(["Işık Oyunu  ·  In review"]);
    expect(filter_words(" In\tREVIEW \n", "en-US")).toEqual(["in", "review"]);
  });
});
