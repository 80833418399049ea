import { afterEach, describe, expect, it } from "vitest";
import { fill_placeholders, page_locale, page_text, set_page_language } from "../src/texts/page_text";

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
