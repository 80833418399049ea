import { describe, expect, it } from "vitest";
import { check_play_texts, field_named_by } from "../../../src/lib/listing_checks/play_texts";

// A full description of `total` words in which `word` occurs `count` times and every other word once.
function description(total: number, word: string, count: number): string {
  const others = Array.from({ length: total - count }, (_, i) => `level${i}`);
  return [...Array.from({ length: count }, () => word), ...others].join(" ");
}

const ROOMY_SHORT = "Match colourful gems across hundreds of levels in a calm puzzle";
const messages = (title: string, short: string, full: string) =>
  check_play_texts("en-US", title, short, full).map((finding) => `${finding.field} ${finding.level} ${finding.msg}`);

describe("check_play_texts", () => {
  it.each<[string, number, number, string[]]>([
    ["100 words, 6 times (6 %)", 100, 6, ['"puzzle" 6x (6.0%)']],
    ["100 words, 5 times", 100, 5, []],
    ["200 words, 6 times (exactly 3 %)", 200, 6, []],
    ["200 words, 7 times (3.5 %)", 200, 7, ['"puzzle" 7x (3.5%)']],
    ["79 words, 10 times", 79, 10, []],
    ["80 words, 10 times", 80, 10, ['"puzzle" 10x (12.5%)']],
  ])("keyword stuffing: %s", (_case, total, count, flagged) => {
    const full = `Match colourful gems.\n${description(total - 3, "puzzle", count)}`;
    const stuffing = messages("Gem Quest", ROOMY_SHORT, full).filter((msg) => msg.includes("stuffing"));
    expect(stuffing).toEqual(
      flagged.map((word) => `full warn full description: ${word}: reads as keyword stuffing (Play metadata policy)`),
    );
  });

  it("leaves short words and filler words out of stuffing, and names the most repeated first", () => {
    const words = [
      ...Array.from({ length: 10 }, () => "gem"),
      ...Array.from({ length: 10 }, () => "games"),
      ...Array.from({ length: 7 }, () => "jewel"),
      ...Array.from({ length: 9 }, () => "swap"),
      ...Array.from({ length: 64 }, (_, i) => `level${i}`),
    ];
    const stuffing = messages("Gem Quest", ROOMY_SHORT, words.join(" ")).filter((msg) => msg.includes("stuffing"));
    expect(stuffing.map((msg) => msg.split(" ")[4])).toEqual(['"swap"', '"jewel"']);
  });

  it.each<[string, string, string[]]>([
    ["49 characters", "x".repeat(49), ["short info short description 49/80: room for the core keyword phrase"]],
    ["50 characters", "x".repeat(50), []],
  ])("a short description of %s", (_case, short, expected) => {
    expect(messages("Gem Quest", short, "Calm puzzle").filter((msg) => msg.startsWith("short info"))).toEqual(expected);
  });

  it.each<[string, string, boolean]>([
    ["the core words on line 3", "Welcome!\n\nCalm gem matching for everyone.", false],
    ["the core words only on line 4", "Welcome!\n\nRelax.\nCalm gem matching.", true],
    ["only short words shared", "Gem joy", true],
  ])("full description leads with %s", (_case, full, told) => {
    const lead = "full info full description: the first lines share no word with the short description; lead with the core phrase";
    expect(messages("Gem Quest", "Calm gem matching in a few minutes a day", full).includes(lead)).toBe(told);
  });

  it("does not ask to lead with a short description of short words", () => {
    expect(messages("Gem Quest", "Go on, be a gem!", "Unrelated text").some((msg) => msg.includes("lead with"))).toBe(false);
  });

  it.each<[string, string, string, boolean]>([
    ["best in the title", "Best Gem Quest", ROOMY_SHORT, true],
    ["#1 in the short description", "Gem Quest", `${ROOMY_SHORT}, the #1 puzzle`, true],
    ["No. 1", "Gem Quest No. 1", ROOMY_SHORT, true],
    ["no.1", "Gem Quest", `${ROOMY_SHORT}, no.1`, true],
    ["TOP", "TOP Gems", ROOMY_SHORT, true],
    ["words that only contain them", "Bestiary Topaz", `${ROOMY_SHORT}, #10`, false],
  ])("ranking claims: %s", (_case, title, short, claimed) => {
    const claim = 'short warn title / short: claims such as "best", "#1" or "top" are not allowed in Play metadata';
    expect(messages(title, short, "Calm gem puzzle").includes(claim)).toBe(claimed);
  });

  it.each<[string, boolean]>([
    ["PUZZLE", true],
    ["GEM QUEST: PUZZLE 2", true],
    ["GEMS QUEST", false],
    ["PUZZLE Quest", false],
    ["ИГРАТЬ", true],
  ])("all caps title %j: %s", (title, shouting) => {
    const caps = "title warn title: all caps (not allowed unless it is the brand)";
    expect(messages(title, ROOMY_SHORT, "Calm gem puzzle").includes(caps)).toBe(shouting);
  });

  it.each<[string, string, boolean]>([
    ["Gem Quest 💎", ROOMY_SHORT, true],
    ["Gem Quest", `${ROOMY_SHORT} ✨`, true],
    ["Gem Quest 3", `${ROOMY_SHORT}!`, false],
  ])("emoji in %j / short: %s", (title, short, found) => {
    const emoji = "short warn title / short: emoji are not allowed there";
    expect(messages(title, short, "Calm gem puzzle").includes(emoji)).toBe(found);
  });

  it("tags every finding with the store and language", () => {
    const findings = check_play_texts("tr-TR", "BULMACA", "Kısa", "Uzun");
    expect(findings.length).toBeGreaterThan(0);
    expect(findings.every((finding) => finding.where === "play tr-TR")).toBe(true);
  });

  it("reads a missing title or description as empty", () => {
    expect(check_play_texts("en-US", null, undefined, null).map((finding) => finding.msg)).toEqual([
      "short description 0/80: room for the core keyword phrase",
    ]);
  });
});

describe("field_named_by", () => {
  it.each([
    ["full description: x", "full"],
    ["title / short: x", "short"],
    ["title: x", "title"],
    ["short description 3/80", "short"],
    ["something else", "full"],
  ])("%j belongs to %s", (msg, field) => {
    expect(field_named_by(msg)).toBe(field);
  });
});
