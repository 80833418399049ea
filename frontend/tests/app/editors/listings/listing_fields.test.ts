import { describe, expect, it } from "vitest";
import {
  changed_fields,
  initial_version,
  is_version_text,
  language_edit_count,
  live_push_ready,
  preview_card,
  store_only_field_enabled,
} from "../../../../src/app/editors/listings/listing_fields";
import type { PendingEdit } from "../../../../src/data/unsaved_edits";
import { edit_key } from "../../../../src/data/unsaved_edits";

const listing_edit = (store: string, lang: string, field: string, value: string): PendingEdit => {
  const op = { kind: "listing" as const, store, lang, field, value };
  return { key: edit_key(op), op, area: "listings", saved: "" };
};

describe("the App Store version box", () => {
  it.each([
    ["2", true],
    ["2.4", true],
    ["2.4.0", true],
    ["10.20.300", true],
    ["2.4.0.1", false],
    ["2.4b", false],
    ["v2.4", false],
    ["2..4", false],
    ["2.4.", false],
    ["-2", false],
    ["", false],
  ])("%j is accepted: %s", (text, ok) => {
    expect(is_version_text(text)).toBe(ok);
  });

  it("starts at the version being prepared for the App Store, else the next release's, else empty", () => {
    expect(initial_version({ version: "2.6.0", ios: { version: "2.5.1" } })).toBe("2.5.1");
    expect(initial_version({ version: "2.6.0", ios: null })).toBe("2.6.0");
    expect(initial_version(null)).toBe("");
  });
});

describe("the store preview card", () => {
  const long = "x".repeat(180);
  it.each([
    ["at 180 characters shows no more marker", long, false],
    ["past 180 characters shows it", `${long}y`, true],
    // An emoji is one character, as the stores count.
    ["counts code points, not UTF-16 units", "🚀".repeat(100), false],
  ])("%s", (_name, description, more) => {
    expect(preview_card("play", { title: "Star Run", full: description }, "App").more).toBe(more);
  });

  // A name's first letter may be several code points (an emoji with a skin tone, a flag, a letter
  // with a combining mark) or one beyond the Basic Multilingual Plane (two UTF-16 units).
  it.each([
    ["🚀 Rocket Run", "🚀"],
    ["👍🏽 Thumbs", "👍🏽"],
    ["🇹🇷 Türk Koşusu", "🇹🇷"],
    ["e\u0301toile", "E\u0301"],
    ["  star run", "S"],
  ])("takes the whole first character of %j for the icon: %j", (name, initial) => {
    expect(preview_card("play", { title: name }, "App").initial).toBe(initial);
  });

  it("falls back to the app name, then to a question mark, and takes each store's own fields", () => {
    expect(preview_card("apple", { name: " ", subtitle: "Run", promotionalText: "New", description: "" }, "star run")).toEqual({
      initial: "S",
      name: "star run",
      sub: "Run",
      promo: "New",
      description: null,
      more: false,
    });
    const play = preview_card("play", { promotionalText: "ignored" }, "");
    expect(play).toMatchObject({ initial: "?", name: null, sub: null, promo: null });
  });
});

describe("the store-only editor", () => {
  it.each([
    ["apple", "name", false, true],
    ["apple", "subtitle", false, true],
    ["apple", "promotionalText", false, true],
    ["apple", "description", false, false],
    ["apple", "keywords", false, false],
    ["apple", "whatsNew", false, false],
    ["apple", "description", true, true],
    ["play", "full", false, true],
  ] as const)("%s %s with a version in preparation %s takes input: %s", (store, field, editable, enabled) => {
    expect(store_only_field_enabled(store, field, editable)).toBe(enabled);
  });

  it("pushes only changed fields, and only an error on a changed field stops it", () => {
    const edits = new Map([["subtitle", listing_edit("apple", "en-US", "subtitle", "Run far")]]);
    expect(changed_fields(edits)).toEqual({ subtitle: "Run far" });
    expect(live_push_ready(new Map(), [])).toBe(false);
    expect(live_push_ready(edits, [{ level: "error", field: "keywords" }, { level: "warn", field: "subtitle" }])).toBe(true);
    expect(live_push_ready(edits, [{ level: "error", field: "subtitle" }])).toBe(false);
  });
});

describe("the pending edits a language button counts", () => {
  // The App Store and Google Play may name the same language with the same code.
  const pending = [
    listing_edit("play", "es-ES", "title", "a"),
    listing_edit("play", "es-419", "short", "b"),
    listing_edit("apple", "es-ES", "name", "c"),
    listing_edit("apple", "es-MX", "name", "d"),
    listing_edit("apple", "en-US", "name", "e"),
    { key: "config:app.website", op: { kind: "config" as const, path: "app.website", value: "x" }, area: "listings" as const, saved: "" },
  ];
  it.each([
    ["a language, under each store's own codes", { apple: ["es-ES"], play: ["es-ES", "es-419"] }, 3],
    ["a language whose App Store code is another", { apple: ["es-MX"], play: ["es-ES", "es-419"] }, 3],
    ["a Play code, with no App Store edit made under the same code", { play: ["es-ES"] }, 1],
    ["an App Store code alone", { apple: ["es-ES"] }, 1],
    ["no code", {}, 0],
  ])("%s", (_name, codes, count) => {
    expect(language_edit_count(pending, codes)).toBe(count);
  });
});
