import { describe, expect, it } from "vitest";
import { DICTIONARIES, type Dictionary } from "../../src/texts/dictionaries";
import manifest from "../../src/texts/manifest.json";

// Keys arrive issue by issue; once every screen is built, this demands a text for every key.
const REQUIRE_EVERY_KEY = true;

const MANIFEST_KEYS = Object.entries(manifest as Record<string, string[]>).flatMap(([namespace, names]) =>
  names.map((name) => `${namespace}.${name}`),
);
const PLACEHOLDER = /\{(\w+)\}/g;

function placeholders(text: string): string[] {
  return [...new Set(Array.from(text.matchAll(PLACEHOLDER), (match) => match[1] ?? ""))].sort();
}

const written = (dictionary: Dictionary) => Object.keys(dictionary).sort();

describe("the page texts against the key manifest", () => {
  it("English and Turkish hold exactly the same keys", () => {
    expect(written(DICTIONARIES.tr)).toEqual(written(DICTIONARIES.en));
  });

  it("writes no key outside the manifest", () => {
    const known = new Set(MANIFEST_KEYS);
    expect(written(DICTIONARIES.en).filter((key) => !known.has(key))).toEqual([]);
    expect(written(DICTIONARIES.tr).filter((key) => !known.has(key))).toEqual([]);
  });

  it("gives both languages the same placeholders per key, and no empty text", () => {
    const differing = Object.entries(DICTIONARIES.en).flatMap(([key, english]) => {
      const turkish = DICTIONARIES.tr[key] ?? "";
      const same = placeholders(english).join() === placeholders(turkish).join();
      return same && english.trim() && turkish.trim() ? [] : [{ key, english, turkish }];
    });
    expect(differing).toEqual([]);
  });

  it("writes every singular key beside its base key", () => {
    const orphans = written(DICTIONARIES.en).filter(
      (key) => key.endsWith("_one") && !(key.slice(0, -"_one".length) in DICTIONARIES.en),
    );
    expect(orphans).toEqual([]);
  });

  it.runIf(REQUIRE_EVERY_KEY)("has a text for every key of the manifest", () => {
    expect(MANIFEST_KEYS.filter((key) => !(key in DICTIONARIES.en))).toEqual([]);
  });
});

describe("the key manifest", () => {
  it("names every key once, in the characters a key may hold", () => {
    expect(new Set(MANIFEST_KEYS).size).toBe(MANIFEST_KEYS.length);
    expect(MANIFEST_KEYS.filter((key) => !/^[A-Za-z0-9]+\.[A-Za-z0-9_.-]+$/.test(key))).toEqual([]);
  });

  it("lists the base key of every singular key", () => {
    const keys = new Set(MANIFEST_KEYS);
    expect(MANIFEST_KEYS.filter((key) => key.endsWith("_one") && !keys.has(key.slice(0, -4)))).toEqual([]);
  });
});
