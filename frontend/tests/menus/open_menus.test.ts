import { describe, expect, it } from "vitest";
import {
  cascade_position,
  with_opened,
  with_pinned,
  with_torn_off,
  with_unpinned,
  type OpenMenu,
} from "../../src/menus/open_menus";

const menu = (uid: string, extra: Partial<OpenMenu> = {}): OpenMenu => ({
  uid,
  source: "c1#0",
  path: [],
  pinned: false,
  x: 100,
  y: 100,
  ...extra,
});
const shape = (menus: OpenMenu[]) => menus.map(({ uid, pinned, x, y }) => ({ uid, pinned, x, y }));

describe("the host's open menus", () => {
  it("keeps at most one transient menu: a new one replaces it, pinned panels stay", () => {
    const open = [menu("m1", { pinned: true }), menu("m2")];
    expect(with_opened(open, menu("m3")).map((open_menu) => open_menu.uid)).toEqual(["m1", "m3"]);
  });

  it("pinning the same root menu twice leaves one panel, the newer one, where it was pinned", () => {
    let open = with_pinned([menu("m1")], "m1", { x: 100, y: 100 });
    open = with_pinned(with_opened(open, menu("m2")), "m2", { x: 110, y: 105 });
    expect(shape(open)).toEqual([{ uid: "m2", pinned: true, x: 110, y: 105 }]);
  });

  it("tearing off a submenu that is already pinned leaves one panel", () => {
    const sub = (uid: string) => menu(uid, { path: ["Copy"], pinned: true });
    const open = with_torn_off(with_torn_off([menu("m1")], sub("m2")), sub("m3"));
    expect(open.map((open_menu) => open_menu.uid)).toEqual(["m1", "m3"]);
  });

  it.each([
    ["another path of the same builder", { source: "c1#0", path: ["Paste"] }],
    ["the same path of another builder", { source: "c2#0", path: ["Copy"] }],
    ["no builder at all", { source: null, path: ["Copy"] }],
  ])("keeps a panel that shows %s", (_case, other) => {
    const first = menu("m1", { source: null, path: ["Copy"], pinned: true });
    const open = with_torn_off([first], menu("m2", other));
    expect(open.map((open_menu) => open_menu.uid)).toEqual(["m1", "m2"]);
  });

  it("moves three panels pinned at the same spot 24 px apart diagonally", () => {
    let open: OpenMenu[] = [];
    for (const [uid, source] of [["m1", "a#0"], ["m2", "b#0"], ["m3", "c#0"]] as const) {
      open = with_torn_off(open, menu(uid, { source, x: 40, y: 60 }));
    }
    expect(open.map(({ x, y }) => [x, y])).toEqual([[40, 60], [64, 84], [88, 108]]);
  });

  it("leaves a pinned menu alone when asked to pin it again", () => {
    const open = [menu("m1", { pinned: true, x: 10, y: 10 })];
    expect(with_pinned(open, "m1", { x: 300, y: 300 })).toEqual(open);
  });

  it("closes an unpinned torn-off panel and turns an unpinned root panel back into the transient menu", () => {
    const open = [menu("m1", { pinned: true, x: 30, y: 40 }), menu("m2", { path: ["Copy"], pinned: true }), menu("m3")];
    expect(with_unpinned(open, "m2").map((open_menu) => open_menu.uid)).toEqual(["m1", "m3"]);
    expect(shape(with_unpinned(open, "m1"))).toEqual([
      { uid: "m2", pinned: true, x: 100, y: 100 },
      { uid: "m1", pinned: false, x: 30, y: 40 },
    ]);
  });
});

describe("cascade_position", () => {
  it("takes the spot when no panel is within 24 px on both axes", () => {
    expect(cascade_position({ x: 100, y: 100 }, [{ x: 124, y: 100 }, { x: 100, y: 76 }])).toEqual({ x: 100, y: 100 });
  });

  it("stops after 200 steps", () => {
    const crowd = Array.from({ length: 300 }, (_, step) => ({ x: step * 24, y: step * 24 }));
    expect(cascade_position({ x: 0, y: 0 }, crowd)).toEqual({ x: 4800, y: 4800 });
  });
});
