import { afterEach, describe, expect, it, vi } from "vitest";
import { page_text, set_page_language } from "../../src/texts/page_text";

// A small pair of dictionaries where Turkish lacks some keys, to show the singular and fall-back rules.
vi.mock("../../src/texts/dictionaries", () => ({
  DICTIONARIES: {
    en: {
      "check.problems": "{count} problems",
      "check.problems_one": "1 problem",
      "check.warnings": "{count} warnings",
      "check.warnings_one": "1 warning",
      "check.ok": "No problems",
    },
    tr: {
      "check.problems": "{count} sorun",
      "check.warnings": "{count} uyarı",
      "check.warnings_one": "1 uyarı",
    },
  },
}));

afterEach(() => set_page_language("en"));

describe("page_text with a singular variant and the English fall-back", () => {
  it.each([
    ["en", "check.problems", { count: 1 }, "1 problem"],
    ["en", "check.problems", { count: 2 }, "2 problems"],
    ["en", "check.problems", { count: 0 }, "0 problems"],
    ["en", "check.problems", { count: "1" }, "1 problems"],
    ["en", "check.problems", undefined, "{count} problems"],
    // Turkish has no singular of its own: the base key of Turkish wins over the English singular.
    ["tr", "check.problems", { count: 1 }, "1 sorun"],
    ["tr", "check.warnings", { count: 1 }, "1 uyarı"],
    ["tr", "check.ok", undefined, "No problems"],
    ["tr", "check.nothing", undefined, "check.nothing"],
  ] as const)("%s %s %o", (language, key, values, expected) => {
    set_page_language(language);
    expect(page_text(key, values)).toBe(expected);
  });
});
