import { describe, expect, it } from "vitest";
import { check_play_language, type PlayValues } from "../../../src/lib/listing_checks/play_language";

// A language that passes every check, so a case changes one field and sees only what that field causes.
const CLEAN: PlayValues = {
  title: "Gem Quest",
  short: "Calm gem matching puzzles for short breaks, offline and ad-light",
  full: "Calm gem matching for everyone.\nHundreds of levels, no timers.",
  whatsNew: "Winter levels.",
};

const messages = (over: PlayValues, app_name = "Gem Quest") =>
  check_play_language("en-US", { ...CLEAN, ...over }, app_name).map(
    (finding) => `${finding.field} ${finding.level} ${finding.msg}`,
  );

describe("check_play_language", () => {
  it("finds nothing in a clean language", () => {
    expect(messages({})).toEqual([]);
  });

  it("requires the short and full descriptions, and then runs no text checks", () => {
    expect(messages({ title: "", short: " ", full: null, whatsNew: "" })).toEqual([
      "short error en-US: the short description is required",
      "full error en-US: the full description is required",
    ]);
  });

  it.each<[string, PlayValues, string, string[]]>([
    ["a title of 30", { title: "x".repeat(30) }, "Gem Quest", []],
    ["a title of 31", { title: "x".repeat(31) }, "Gem Quest", ["title error title is 31 characters; Google Play takes 30"]],
    ["a short description of 81", { short: `${CLEAN.short} ${"x".repeat(80 - CLEAN.short!.length)}` }, "Gem Quest", ["short error short is 81 characters; Google Play takes 80"]],
    ["a full description of 4001", { full: `${CLEAN.full}\n${"x".repeat(4000 - CLEAN.full!.length)}` }, "Gem Quest", ["full error full is 4001 characters; Google Play takes 4000"]],
    ["what's new of 501", { whatsNew: "x".repeat(501) }, "Gem Quest", ["whatsNew error whatsNew is 501 characters; Google Play takes 500"]],
    ["an app name of 30 behind an empty title", { title: null }, "x".repeat(30), []],
    [
      "an app name of 31 behind an empty title",
      { title: "" },
      "Gem Quest: Calm Matching Dreams",
      ['title error the title falls back to "Gem Quest: Calm Matching Dreams" (31 > 30); give this language its own title'],
    ],
    ["a long app name behind an own title", {}, "Gem Quest: Calm Matching Dreams", []],
  ])("limits: %s", (_case, over, app_name, expected) => {
    expect(messages(over, app_name)).toEqual(expected);
  });

  it.each<[string, PlayValues, string[]]>([
    ["a claim in the title", { title: "Best Gem Quest" }, ['short warn title / short: claims such as "best", "#1" or "top" are not allowed in Play metadata']],
    ["a title in capitals", { title: "GEM QUEST" }, []],
    ["a title shouting", { title: "GEMQUEST" }, ["title warn title: all caps (not allowed unless it is the brand)"]],
    ["a roomy short description", { short: "Calm gem matching" }, ["short info short description 17/80: room for the core keyword phrase"]],
    [
      "a full description that leads elsewhere",
      { full: "Welcome!\nHave fun.\nEnjoy.\nCalm gem matching." },
      ["full info full description: the first lines share no word with the short description; lead with the core phrase"],
    ],
  ])("puts each Play text finding on its field: %s", (_case, over, expected) => {
    expect(messages(over)).toEqual(expected);
  });

  it("runs the Play text checks on the app name when the title is empty", () => {
    expect(messages({ title: "" }, "GEMQUEST")).toEqual(["title warn title: all caps (not allowed unless it is the brand)"]);
  });

  it.each<[string, PlayValues, string[]]>([
    ["the title", { title: "TODO" }, ["title warn placeholder text (template or TODO) is still in it"]],
    ["the short description", { short: `${CLEAN.short} (placeholder)` }, ["short warn placeholder text (template or TODO) is still in it"]],
    ["what's new", { whatsNew: "Coming soon" }, ["whatsNew warn placeholder text (template or TODO) is still in it"]],
  ])("finds template text in %s", (_case, over, expected) => {
    expect(messages(over)).toEqual(expected);
  });

  it("reports Apple's platforms as errors of their field, unless allowed for Google Play", () => {
    const values = { ...CLEAN, full: `${CLEAN.full}\nSign in with Apple\nAlso on the App Store`, whatsNew: "- [iOS] widget" };
    const found = check_play_language("en-US", values, "Gem Quest", [
      { store: "play", text: "Sign in with Apple" },
      { store: "apple", text: "Also on the App Store" },
    ]);
    expect(found.map((finding) => `${finding.field} ${finding.level} ${finding.msg.split(": other")[0]}`)).toEqual([
      'full error line 4: "App Store"',
      'whatsNew error line 1: "[iOS]"',
    ]);
  });
});
