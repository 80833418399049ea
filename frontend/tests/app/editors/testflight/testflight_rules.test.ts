import { describe, expect, it } from "vitest";
import { beta_description, has_testflight, locale_blocks, what_to_test_op } from "../../../../src/app/editors/testflight/testflight_model";
import { edit_key, equals_saved } from "../../../../src/data/unsaved_edits";

describe("the beta description", () => {
  it.each([
    ["one text serves every locale", { apple: { testflight: { description: "Try the boss rush." } } }, { kind: "one", saved: "Try the boss rush." }],
    ["an object holds one text per language", { apple: { testflight: { description: { en: "Hi", tr: "Selam" } } } }, { kind: "per-language", saved: { en: "Hi", tr: "Selam" } }],
    ["no description yet is written per language", { apple: { testflight: { groups: [] } } }, { kind: "per-language", saved: {} }],
    ["no testflight member at all", { apple: {} }, { kind: "per-language", saved: {} }],
    ["a list is no description", { apple: { testflight: { description: ["x"] } } }, { kind: "per-language", saved: {} }],
  ])("%s", (_case, config, expected) => {
    expect(beta_description(config)).toEqual(expected);
  });
});

describe("What to Test per App Store locale", () => {
  const entries = [
    { language: "en", lang: "en-US", values: { whatsNew: "Boss rush mode.", whatToTest: "Beat the boss." } },
    { language: "tr", lang: "tr", values: { whatsNew: "Patron modu." } },
    { language: "de", lang: "de-DE", values: { whatToTest: "" } },
  ];

  it("heads each block with the locale, falls back to What's new while nothing is saved", () => {
    expect(locale_blocks(entries)).toEqual([
      { locale: "en-US", language: "en", what_to_test: "Beat the boss.", whats_new: "Boss rush mode.", falls_back: false },
      { locale: "tr", language: "tr", what_to_test: "", whats_new: "Patron modu.", falls_back: true },
      { locale: "de-DE", language: "de", what_to_test: "", whats_new: "", falls_back: true },
    ]);
    expect(locale_blocks(undefined)).toEqual([]);
  });

  it("edits the App Store listing entry of the locale, and the placeholder text is no saved value", () => {
    const op = what_to_test_op("tr")("Patron modu.");
    expect(op).toEqual({ kind: "listing", store: "apple", lang: "tr", field: "whatToTest", value: "Patron modu." });
    expect(edit_key(op)).toBe("listing:apple:tr:whatToTest");
    expect(equals_saved(op, "")).toBe(false);
    expect(equals_saved(what_to_test_op("tr")(""), "")).toBe(true);
  });

  it.each([
    [{ apple: [] }, true],
    [{}, false],
  ])("a folder %j has TestFlight: %s", (data, expected) => {
    expect(has_testflight(data)).toBe(expected);
  });
});
