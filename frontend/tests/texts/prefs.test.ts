import { describe, expect, it } from "vitest";
import {
  apply_prefs,
  DEFAULT_PREFS,
  load_prefs,
  PREFS_KEY,
  save_prefs,
  toggled_theme,
  type PagePrefs,
} from "../../src/texts/prefs";

function storage_holding(text: string | null) {
  return { getItem: (key: string) => (key === PREFS_KEY ? text : null) };
}

describe("load_prefs", () => {
  it.each([
    ["nothing stored", null, DEFAULT_PREFS],
    ["an empty object", "{}", DEFAULT_PREFS],
    ["JSON null", "null", DEFAULT_PREFS],
    ["an array", '[{"theme":"dark"}]', DEFAULT_PREFS],
    ["a JSON text", '"dark"', DEFAULT_PREFS],
    ["a number", "7", DEFAULT_PREFS],
    ["no JSON at all", "{theme: dark", DEFAULT_PREFS],
    [
      "every member set",
      '{"theme":"dark","motion":"reduce","lang":"tr","onboarded":true,"density":"compact"}',
      { theme: "dark", motion: "reduce", lang: "tr", onboarded: true, density: "compact" },
    ],
    ["the light theme and English", '{"theme":"light","lang":"en"}', { ...DEFAULT_PREFS, theme: "light", lang: "en" }],
    [
      "unknown values fall back one by one",
      '{"theme":"blue","motion":"fast","lang":"de","onboarded":"true","density":"tight"}',
      DEFAULT_PREFS,
    ],
    ["onboarded only when exactly true", '{"onboarded":1}', DEFAULT_PREFS],
    ["density comfortable is dropped", '{"density":"comfortable","theme":"dark"}', { ...DEFAULT_PREFS, theme: "dark" }],
    ["members of no use are dropped", '{"theme":"dark","zoom":2}', { ...DEFAULT_PREFS, theme: "dark" }],
  ])("%s", (_case, stored, expected) => {
    expect(load_prefs(storage_holding(stored))).toStrictEqual(expected);
  });

  it("gives the defaults when storage cannot be read", () => {
    const refusing = {
      getItem: () => {
        throw new DOMException("denied", "SecurityError");
      },
    };
    expect(load_prefs(refusing)).toStrictEqual(DEFAULT_PREFS);
  });

  it("gives a record of its own each time, never the shared defaults", () => {
    const prefs = load_prefs(storage_holding(null));
    prefs.theme = "dark";
    expect(load_prefs(storage_holding(null)).theme).toBe("system");
  });
});

describe("save_prefs", () => {
  it("stores the record as JSON text that loads back the same", () => {
    const saved = new Map<string, string>();
    const prefs: PagePrefs = { theme: "light", motion: "reduce", lang: "tr", onboarded: true, density: "compact" };
    save_prefs(prefs, { setItem: (key, value) => void saved.set(key, value) });
    expect(load_prefs({ getItem: (key) => saved.get(key) ?? null })).toStrictEqual(prefs);
  });

  it("ignores a storage that refuses the write", () => {
    const full = {
      setItem: () => {
        throw new DOMException("full", "QuotaExceededError");
      },
    };
    expect(() => save_prefs(DEFAULT_PREFS, full)).not.toThrow();
  });
});

/** The attributes of a document root, as the style sheet sees them. */
function fake_root(initial: Record<string, string>) {
  const attributes = new Map(Object.entries(initial));
  return {
    attributes,
    setAttribute: (name: string, value: string) => void attributes.set(name, value),
    removeAttribute: (name: string) => void attributes.delete(name),
  };
}

describe("apply_prefs", () => {
  const stale = { "data-theme": "dark", "data-motion": "reduce", "data-density": "compact" };

  // The root's language is left to the texts: it changes once they are drawn in it.
  it.each([
    ["the defaults clear every attribute", DEFAULT_PREFS, {}],
    [
      "every preference set",
      { theme: "light", motion: "reduce", lang: "tr", onboarded: true, density: "compact" },
      { "data-theme": "light", "data-motion": "reduce", "data-density": "compact" },
    ],
    ["the dark theme", { ...DEFAULT_PREFS, theme: "dark" }, { "data-theme": "dark" }],
    ["density comfortable acts like absent", { ...DEFAULT_PREFS, density: "comfortable" }, {}],
  ] as const)("%s", (_case, prefs, expected) => {
    const root = fake_root({ ...stale, lang: "en", "data-booted": "1" });
    apply_prefs(prefs, root);
    expect(Object.fromEntries(root.attributes)).toStrictEqual({ ...expected, lang: "en", "data-booted": "1" });
  });
});

describe("toggled_theme", () => {
  it.each([
    ["dark", false, "light"],
    ["dark", true, "light"],
    ["light", false, "dark"],
    ["light", true, "dark"],
    ["system", true, "light"],
    ["system", false, "dark"],
  ] as const)("%s with a system that prefers dark: %s", (theme, system_dark, expected) => {
    expect(toggled_theme(theme, system_dark)).toBe(expected);
  });
});
