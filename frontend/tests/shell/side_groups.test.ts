import { describe, expect, it } from "vitest";
import type { AppRecord } from "../../src/lib/app_record";
import type { AppStatusLine, StatusGroup } from "../../src/lib/status_line";
import { side_groups, side_order, step_app, type SideGroupId, type SideInput, type SideRow, type StudioFilter } from "../../src/shell/side_groups";
import { COLLAPSED_KEY, read_collapsed, read_studio_filter, STUDIO_KEY, write_collapsed, write_studio_filter } from "../../src/shell/side_storage";

const IGNORED_LINE: AppStatusLine = { group: "draft", text: "Ignored", tone: "neutral" };

function row(name: string, group: StatusGroup, more: { studio?: string | null; ignored?: boolean } = {}): SideRow {
  const app = { key: name.toLowerCase(), name, studio: more.studio ?? null, ignored: more.ignored ?? false } as AppRecord;
  return { app, line: { group, text: group, tone: "neutral" } };
}

// Out of order on purpose: the side bar sorts by name within each group.
const ROWS = [
  row("Zeta", "live", { studio: "s1" }),
  row("alpha", "live", { studio: "s2" }),
  row("Delta", "attention", { studio: "s1" }),
  row("Beta", "draft", { studio: "gone" }),
  row("Gamma", "progress"),
  row("Omega", "attention", { studio: "s1", ignored: true }),
];
const STUDIOS = [{ id: "s1" }, { id: "s2" }];

function input(more: Partial<SideInput> = {}): SideInput {
  return { rows: ROWS, studios: STUDIOS, filter: null, showIgnored: false, collapsed: new Set(), ignoredLine: IGNORED_LINE, ...more };
}

const outline = (more: Partial<SideInput> = {}) => side_groups(input(more)).map((group) => [group.id, group.rows.map((entry) => entry.app.name)]);

describe("the side bar's groups", () => {
  it("files the apps that are not ignored by group, in the group order, each sorted by name", () => {
    expect(outline()).toEqual([
      ["attention", ["Delta"]],
      ["progress", ["Gamma"]],
      ["live", ["alpha", "Zeta"]],
      ["draft", ["Beta"]],
    ]);
  });

  it.each<[string, StudioFilter, readonly { id: string }[], [SideGroupId, string[]][]]>([
    ["one studio", "s1", STUDIOS, [["attention", ["Delta"]], ["live", ["Zeta"]]]],
    // Beta's studio was deleted: it counts as an app without one.
    ["the apps without a studio", "none", STUDIOS, [["progress", ["Gamma"]], ["draft", ["Beta"]]]],
    ["a deleted studio shows all apps", "gone", STUDIOS, [["attention", ["Delta"]], ["progress", ["Gamma"]], ["live", ["alpha", "Zeta"]], ["draft", ["Beta"]]]],
    ["a stored studio while only one exists shows all apps", "s1", [{ id: "s1" }], [["attention", ["Delta"]], ["progress", ["Gamma"]], ["live", ["alpha", "Zeta"]], ["draft", ["Beta"]]]],
  ])("keeps, filtered by %s, only the groups with rows", (_case, filter, studios, groups) => {
    expect(outline({ filter, studios })).toEqual(groups);
  });

  it("adds the ignored apps last, with their own line, when they are shown", () => {
    const groups = side_groups(input({ showIgnored: true }));
    expect(groups.map((group) => group.id)).toEqual(["attention", "progress", "live", "draft", "ignored"]);
    expect(groups.at(-1)?.rows).toEqual([{ app: ROWS[5]?.app, line: IGNORED_LINE }]);
  });

  it("keeps the ignored group when the filter empties it, and leaves it out when nothing is ignored", () => {
    expect(outline({ showIgnored: true, filter: "s2" })).toEqual([["live", ["alpha"]], ["ignored", []]]);
    expect(outline({ showIgnored: true, rows: ROWS.slice(0, 5) }).map(([id]) => id)).not.toContain("ignored");
  });
});

describe("Alt+Up and Alt+Down", () => {
  const order = (collapsed: SideGroupId[] = [], more: Partial<SideInput> = {}) =>
    side_order(side_groups(input({ collapsed: new Set(collapsed), ...more })));

  it("walk the rows of the expanded groups only", () => {
    expect(order()).toEqual(["delta", "gamma", "alpha", "zeta", "beta"]);
    expect(order(["progress", "live"])).toEqual(["delta", "beta"]);
    expect(order(["attention"], { showIgnored: true })).toEqual(["gamma", "alpha", "zeta", "beta", "omega"]);
  });

  it.each<[string, string | null, 1 | -1, string | null]>([
    ["Down from no app takes the first", null, 1, "delta"],
    ["Up from no app takes the last", null, -1, "beta"],
    ["Down moves on", "gamma", 1, "alpha"],
    ["Up moves back", "gamma", -1, "delta"],
    ["Down on the last wraps to the first", "beta", 1, "delta"],
    ["Up on the first wraps to the last", "delta", -1, "beta"],
    ["Down from an app in a collapsed group starts at the top", "omega", 1, "delta"],
  ])("%s", (_case, current, delta, next) => {
    expect(step_app(order(), current, delta)).toBe(next);
  });

  it("go nowhere without rows", () => {
    expect(step_app([], null, 1)).toBeNull();
    expect(step_app(order(["attention", "progress", "live", "draft"]), "delta", 1)).toBeNull();
  });
});

class MemoryStorage {
  readonly items = new Map<string, string>();
  getItem = (key: string) => this.items.get(key) ?? null;
  setItem = (key: string, value: string) => void this.items.set(key, value);
  removeItem = (key: string) => void this.items.delete(key);
}

const refusing = {
  getItem: () => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("quota");
  },
  removeItem: () => {
    throw new Error("denied");
  },
};

describe("the side bar's stored choices", () => {
  it.each<[string, string, SideGroupId[]]>([
    ["the groups it names", '["g:live","g:ignored"]', ["live", "ignored"]],
    ["entries without the group mark left out", '["live","g:draft"]', ["draft"]],
    ["no array", '{"g:live":true}', []],
    ["an array with other values", '["g:live",3]', []],
    ["no JSON", "g:live", []],
  ])("collapsed groups: %s", (_case, stored, groups) => {
    const storage = new MemoryStorage();
    storage.setItem(COLLAPSED_KEY, stored);
    expect([...read_collapsed(storage)]).toEqual(groups);
  });

  it("writes the collapsed groups as it reads them", () => {
    const storage = new MemoryStorage();
    write_collapsed(new Set<SideGroupId>(["attention", "ignored"]), storage);
    expect(storage.getItem(COLLAPSED_KEY)).toBe('["g:attention","g:ignored"]');
    expect([...read_collapsed(storage)]).toEqual(["attention", "ignored"]);
  });

  it("stores the studio filter and removes it for all studios", () => {
    const storage = new MemoryStorage();
    write_studio_filter("s1", storage);
    expect(read_studio_filter(storage)).toBe("s1");
    write_studio_filter(null, storage);
    expect(storage.items.has(STUDIO_KEY)).toBe(false);
    expect(read_studio_filter(storage)).toBeNull();
  });

  it("reads defaults from storage it cannot read and ignores refused writes", () => {
    expect(read_collapsed(refusing).size).toBe(0);
    expect(read_studio_filter(refusing)).toBeNull();
    expect(() => write_collapsed(new Set(["live"]), refusing)).not.toThrow();
    expect(() => write_studio_filter("s1", refusing)).not.toThrow();
  });
});
