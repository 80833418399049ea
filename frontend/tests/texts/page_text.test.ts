import { afterEach, describe, expect, it } from "vitest";
import { format_percent } from "../../src/texts/format_percent";
import {
  fill_placeholders,
  page_locale,
  page_text,
  resolve_language,
  set_page_language,
} from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

describe("page_text", () => {
  it.each([
    ["a key in neither dictionary", "nav.nothing", undefined, "nav.nothing"],
    ["a plain key", "common.cancel", undefined, "Cancel"],
    ["a placeholder filled", "common.readWhen", { when: "today" }, "Read today"],
    ["a zero value", "common.exitNoMessage", { code: 0 }, expect.stringContaining("(exit 0)")],
  ])("%s", (_case, key, values, expected) => {
    expect(page_text(key, values)).toEqual(expected);
  });

  it("looks up Turkish and formats in tr-TR", () => {
    set_page_language("tr");
    expect(page_text("common.cancel")).toBe("Vazgeç");
    expect(page_locale()).toBe("tr-TR");
  });
});

describe("fill_placeholders", () => {
  it.each([
    ["no values", "{store} {version}", undefined, "{store} {version}"],
    ["a missing value stays", "{store} {version}", { store: "Play" }, "Play {version}"],
    ["numbers without grouping", "{n}", { n: 12345.5 }, "12345.5"],
    ["a brace group that is no placeholder", '{"a": 1} {n}', { n: 2 }, '{"a": 1} 2'],
  ])("%s", (_case, text, values, expected) => {
    expect(fill_placeholders(text, values)).toBe(expected);
  });
});

describe("resolve_language", () => {
  it.each([
    ["en", "tr-TR", "en"],
    ["tr", "en-US", "tr"],
    ["system", "tr", "tr"],
    ["system", "tr-TR", "tr"],
    ["system", "TR", "tr"],
    ["system", "trk", "en"],
    ["system", "en-TR", "en"],
    ["system", "", "en"],
    ["system", undefined, "en"],
    ["something else", "tr-TR", "tr"],
  ])("preference %s with browser language %s", (preference, browser, expected) => {
    expect(resolve_language(preference, browser)).toBe(expected);
  });
});

describe("format_percent", () => {
  it.each([
    ["en", 0.0109, undefined, "1.09%"],
    ["tr", 0.0109, undefined, "%1,09"],
    ["en", 0.5, 0, "50%"],
    ["tr", 0.5, 0, "%50"],
    ["en", 0, 2, "0.00%"],
    ["en", 0.12345, 1, "12.3%"],
    ["tr", 12.345, 1, "%1.234,5"],
    ["en", undefined, 2, "–"],
    ["en", null, 2, "–"],
    ["en", Number.NaN, 2, "–"],
    ["en", Number.POSITIVE_INFINITY, 2, "–"],
    ["tr", "0.5", 2, "–"],
  ] as const)("%s: %s with %s digits", (language, value, digits, expected) => {
    set_page_language(language);
    expect(format_percent(value, digits)).toBe(expected);
  });
});
