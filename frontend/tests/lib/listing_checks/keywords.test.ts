import { describe, expect, it } from "vitest";
import { check_keywords, type KeywordValues } from "../../../src/lib/listing_checks/keywords";

// Comma-free filler of an exact length, so a case controls the character count alone.
const of_length = (length: number) => "x".repeat(length);
const messages = (values: KeywordValues, fallback = "Gem Quest", locale = "en-US") =>
  check_keywords(locale, values, fallback).map((finding) => `${finding.level} ${finding.msg}`);

describe("check_keywords", () => {
  it("reports empty keywords and nothing else", () => {
    expect(check_keywords("en-US", { keywords: "  ", name: "Best Apps" }, "Gem Quest")).toEqual([
      { level: "error", field: "keywords", msg: "keywords: empty", where: "apple en-US" },
    ]);
  });

  it.each<[number, string[]]>([
    [89, ["warn keywords: 89/100 characters used; fill at least 90 (11 characters free)"]],
    [90, []],
    [100, []],
    [101, ["error keywords: 101 characters > 100"]],
  ])("judges %i characters by the limit and the fill mark", (length, expected) => {
    expect(messages({ keywords: of_length(length) })).toEqual(expected);
  });

  it("counts characters as code points", () => {
    expect(messages({ keywords: `${of_length(88)}🧩🧩` })).toEqual([]);
  });

  // The fill mark has its own cases above; these lists are short on purpose.
  const without_fill_warning = (found: string[]) => found.filter((msg) => !msg.includes("characters used"));

  it.each<[string, KeywordValues, string[]]>([
    ["spaces around commas", { keywords: "cat,dog, bird" }, ["error keywords: spaces around commas waste characters"]],
    ["a space before a comma", { keywords: "cat ,dog" }, ["error keywords: spaces around commas waste characters"]],
    ["an entry listed twice", { keywords: "cat,cat" }, ['warn keywords: "cat" listed twice']],
    ["each repeat of an entry, case aside, warns", { keywords: "Cat,cat,CAT,dog" }, ['warn keywords: "cat" listed twice', 'warn keywords: "cat" listed twice']],
    ["three of one entry warn twice", { keywords: "cat,cat,cat" }, ['warn keywords: "cat" listed twice', 'warn keywords: "cat" listed twice']],
    [
      "words the name and subtitle already index",
      { keywords: "gem,quest,match,crush saga", name: "Gem Quest", subtitle: "Crush the board" },
      [
        "warn keywords repeat words from the name / subtitle (already indexed): gem, quest, crush",
        "info keywords: multi-word phrases (crush saga); single words combine on their own and save characters",
      ],
    ],
    [
      "the fallback name when the locale has none",
      { keywords: "jewel,quest", name: " " },
      ["warn keywords repeat words from the name / subtitle (already indexed): quest"],
    ],
    [
      "filler words",
      { keywords: "free,puzzle games,the,of,iphone" },
      [
        "info keywords: filler words that rarely help: free, games, the, of, iphone",
        "info keywords: multi-word phrases (puzzle games); single words combine on their own and save characters",
      ],
    ],
    ["nothing in empty entries between commas", { keywords: "cat,,dog," }, []],
  ])("finds %s", (_case, values, expected) => {
    expect(without_fill_warning(messages(values))).toEqual(expected);
  });

  it("compares entries and name in the lower case of the locale", () => {
    expect(messages({ keywords: `ışık,oyun,${of_length(85)}`, name: "IŞIK" }, "Işık", "tr")).toEqual([
      "warn keywords repeat words from the name / subtitle (already indexed): ışık",
    ]);
  });
});
