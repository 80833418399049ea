import { describe, expect, it } from "vitest";
import {
  cell_text,
  changes_line,
  counts_line,
  finding_tone,
  has_status,
  item_store_cell,
  locale_changes,
  locale_map_view,
  plan_chip,
  play_sync_disabled,
  yes_no_chip,
} from "../../../../src/app/tabs/games/games_rules";
import type { GameItem } from "../../../../src/app/tabs/games/games_status";
import { DISPLAY_CUT } from "../../../../src/lib/display_cut";
import { DRAWN_ROWS } from "../../../../src/ui/MoreRows";

describe("tones of the game services tab", () => {
  it.each([
    ["error", "bad"],
    ["warn", "warn"],
    ["info", "ok"],
    [undefined, "ok"],
  ])("a finding of level %s is %s", (level, tone) => {
    expect(finding_tone(level)).toBe(tone);
  });

  it.each([
    [true, "Yes", "ok"],
    [false, "No", "bad"],
    [null, "Unknown", "neutral"],
  ])("switch %s reads %s (%s)", (value, text, tone) => {
    expect(yes_no_chip(value)).toEqual({ text, tone });
  });

  it.each([
    ["keep", "In step", "ok"],
    ["update", "Differs", "warn"],
    ["create", "Missing", "info"],
    ["delete", "Differs", "warn"],
  ])("plan %s reads %s (%s)", (action, text, tone) => {
    expect(plan_chip(action)).toEqual({ text, tone });
  });
});

describe("an item's cell per store", () => {
  const item: GameItem = {
    kind: "achievement",
    id: "first_run",
    ios: true,
    android: false,
    apple: { action: "update", changed: ["points", "name"] },
    play: null,
  };
  const read = { error: null };
  const unreadable = { error: "Game Center could not be read" };

  it.each([
    ["an item only for iOS on Play", item, "play", read, "Not on this store"],
    ["a plan", item, "apple", read, "Differs"],
    ["a read store without a plan", { ...item, apple: null }, "apple", read, "Not planned"],
    ["a store that could not be read", { ...item, apple: null }, "apple", unreadable, "Not read"],
    ["a store missing from the answer", { ...item, apple: null }, "apple", null, "Not read"],
  ] as const)("%s reads as such", (_, shown, store, side, text) => {
    expect(cell_text(item_store_cell(shown, store, side))).toBe(text);
  });

  it("titles a plan with its changed fields unless the item is in step", () => {
    expect(item_store_cell(item, "apple", read)).toMatchObject({ kind: "plan", title: "points, name" });
    expect(item_store_cell({ ...item, apple: { action: "keep", changed: ["points"] } }, "apple", read)).toMatchObject({ title: null });
  });

  it("lists the Game Center languages a sync would change", () => {
    const locales = [
      { locale: "en-US", action: "keep" },
      { locale: "de-DE", action: "create" },
      { locale: "tr", action: "update" },
    ];
    expect(locale_changes({ apple: { action: "update", locales } })).toBe("de-DE (Missing), tr (Differs)");
    expect(locale_changes({ apple: { action: "keep", locales: [{ locale: "en-US", action: "keep" }] } })).toBeNull();
    expect(locale_changes({})).toBeNull();
  });
});

describe("the status card's lines", () => {
  it("counts what the store has against what the config wants", () => {
    expect(counts_line({ leaderboards: 2, achievements: 5, config: { leaderboards: 3, achievements: 6 } })).toBe("2 of 3 leaderboards · 5 of 6 achievements");
    expect(counts_line({})).toBe("0 of 0 leaderboards · 0 of 0 achievements");
  });

  it("names the first four changes a sync would write", () => {
    expect(changes_line(["a", "b", "c", "d", "e"])).toBe("5 change(s) to write: a; b; c; d");
    expect(changes_line([])).toBeNull();
    expect(changes_line(null)).toBeNull();
  });

  it.each([
    [{}, false],
    [{ apple: null, play: null, findings: [] }, false],
    [{ findings: [{ store: "play", level: "error" }] }, true],
    [{ apple: { error: "no key" } }, true],
  ])("%j has something to show: %s", (status, shown) => {
    expect(has_status(status)).toBe(shown);
  });

  it.each([
    [{ play: { appId: "812345678901" } }, false],
    [{ play: { appId: "" } }, true],
    [{ play: { appId: null } }, true],
    [{}, true],
  ])("Play sync of %j is disabled: %s", (status, disabled) => {
    expect(play_sync_disabled(status)).toBe(disabled);
  });
});

describe("the locale map", () => {
  it("shows the configured entries and turns the suggestions into the config line to add", () => {
    const view = locale_map_view({
      localeMap: {
        configured: { tr: "tr" },
        suggested: [
          { id: "de", from: "de", to: "de-DE" },
          { id: "pt", from: "pt", to: "pt-BR" },
        ],
      },
    });
    expect(view?.configured).toEqual([["tr", "tr"]]);
    expect(view?.hint).toBe("Add to games.localeMap: de: 'de-DE', pt: 'pt-BR'");
  });

  it("suggests each language once, and names in its line only what the card draws, each part cut", () => {
    const repeated = Array.from({ length: 5_000 }, (_, n) => ({ id: n % 2 === 0 ? "de" : "pt", from: "x", to: n % 2 === 0 ? "de-DE" : "pt-BR" }));
    expect(locale_map_view({ localeMap: { suggested: repeated } })).toMatchObject({
      suggested: [{ id: "de", to: "de-DE" }, { id: "pt", to: "pt-BR" }],
      hint: "Add to games.localeMap: de: 'de-DE', pt: 'pt-BR'",
    });
    const long = "t".repeat(1 << 20);
    const many = Array.from({ length: 5_000 }, (_, n) => ({ id: `l${n}`, to: long }));
    const hint = locale_map_view({ localeMap: { suggested: many } })?.hint ?? "";
    expect(hint.split(", ")).toHaveLength(DRAWN_ROWS);
    expect(hint.length).toBeLessThan(DRAWN_ROWS * (DISPLAY_CUT + 20));
  });

  it("has no hint without suggestions, and no card without entries", () => {
    expect(locale_map_view({ localeMap: { configured: { tr: "tr" }, suggested: [] } })?.hint).toBeNull();
    expect(locale_map_view({ localeMap: { configured: {}, suggested: [] } })).toBeNull();
    expect(locale_map_view({})).toBeNull();
  });
});
