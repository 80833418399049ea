import { describe, expect, it } from "vitest";
import type { LiveArt, LiveSet } from "../../../../src/app/tabs/art/art_data";
import { folder_note, live_choice, live_tile_width, render_tile_width, state_chip, tile_frame, tile_name } from "../../../../src/app/tabs/art/live_art";
import { wrap_index } from "../../../../src/app/tabs/art/viewer_model";

const set = (store: "apple" | "play", lang: string, states: string[], size = "6.9"): LiveSet => ({
  store,
  lang,
  label: `${store} ${lang}`,
  size,
  tiles: states.map((state, index) => ({ index, thumb: `${store}/${lang}/${index}`, w: 1320, h: 2868, state })),
});

describe("a live tile against the app folder's file", () => {
  it.each([
    ["same", "ok", "art.liveSame"],
    ["differs", "warn", "art.liveDiffers"],
    ["missing", "neutral", "art.liveMissing"],
  ])("%s shows a %s chip", (state, tone, key) => {
    expect(state_chip(state)).toEqual({ tone, key });
  });

  it.each(["n/a", undefined, "something new"])("%s shows no chip", (state) => {
    expect(state_chip(state)).toBeNull();
  });
});

describe("the folder note of the live card", () => {
  it.each<[string, LiveArt, boolean, unknown]>([
    ["a store-only app is never compared", { sets: [set("apple", "en", ["missing"])] }, false, { kind: "store-only" }],
    ["no tiles, no note", { sets: [] }, true, { kind: "none" }],
    ["every tile the same", { sets: [set("apple", "en", ["same", "same"]), set("play", "en", ["n/a"])] }, true, { kind: "all-same" }],
    ["missing only is information", { sets: [set("apple", "en", ["same", "missing", "missing"])] }, true, { kind: "summary", tone: "info", missing: 2, differs: 0 }],
    [
      "one that differs is a warning, counted over both stores",
      { sets: [set("apple", "en", ["missing"]), set("play", "de", ["differs", "same"])] },
      true,
      { kind: "summary", tone: "warn", missing: 1, differs: 1 },
    ],
  ])("%s", (_name, art, has_folder, note) => {
    expect(folder_note(art, has_folder)).toEqual(note);
  });
});

describe("the store switch and language chips", () => {
  const art: LiveArt = { sets: [set("play", "tr", []), set("apple", "en", []), set("play", "de", []), set("apple", "en", [], "ipad")] };

  it("starts on the first store of the sets and its first language in sorted order", () => {
    const choice = live_choice(art, null, null);
    expect([choice.store, choice.lang]).toEqual(["play", "de"]);
  });

  it("keeps every set of the chosen store and language", () => {
    const choice = live_choice(art, "apple", "en");
    expect(choice.sets.map((entry) => entry.size)).toEqual(["6.9", "ipad"]);
  });

  it("falls back to the first language when the chosen one is not on the chosen store", () => {
    expect(live_choice(art, "apple", "tr").lang).toBe("en");
  });

  it("has nothing to choose without sets", () => {
    expect(live_choice({}, "apple", "en")).toEqual({ store: null, lang: null, sets: [] });
  });
});

describe("tile widths and frames", () => {
  const portrait = { w: 1320, h: 2868 };
  const landscape = { w: 2868, h: 1320 };
  it.each([
    ["feature", landscape, 300, 300],
    ["6.9", portrait, 170, 170],
    ["6.9", landscape, 260, 260],
    ["phone", undefined, 170, 170],
    ["tablet-landscape", portrait, 170, 300],
  ])("size %s", (size, first, live, render) => {
    expect(live_tile_width(size, first ? { index: 0, thumb: "", ...first } : undefined)).toBe(live);
    expect(render_tile_width(size, first)).toBe(render);
  });

  it.each([
    [1320, 2868, { ratio: "1320 / 2868", portrait: true }],
    [1024, 500, { ratio: "1024 / 500", portrait: false }],
    [512, 512, { ratio: "512 / 512", portrait: false }],
    [null, 2868, { ratio: "9 / 16", portrait: true }],
    [0, 0, { ratio: "9 / 16", portrait: true }],
  ])("%s x %s is framed as %j", (w, h, frame) => {
    expect(tile_frame(w, h)).toEqual(frame);
  });

  it("names tiles by their position from 1 in two digits", () => {
    expect([0, 8, 9, 99].map(tile_name)).toEqual(["01", "09", "10", "100"]);
  });
});

describe("the viewer's position", () => {
  it.each([
    [0, 1, 5, 1],
    [4, 1, 5, 0],
    [0, -1, 5, 4],
    [0, 1, 1, 0],
    [0, 1, 0, 0],
  ])("from %s by %s of %s is %s", (index, step, count, next) => {
    expect(wrap_index(index, step, count)).toBe(next);
  });
});
