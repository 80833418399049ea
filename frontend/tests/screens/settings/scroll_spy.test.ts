import { describe, expect, it } from "vitest";
import { active_section_index, JUMP_SILENCE_MS, spy_listens } from "../../../src/screens/settings/scroll_spy";

// A 600 px view over 3000 px of content: the upper third ends 200 px below the container's top.
const view = (scrollTop: number) => ({ scrollTop, height: 600, scrollHeight: 3000 });

describe("active_section_index", () => {
  it.each([
    { case: "none has reached the upper third: the first", tops: [250, 900, 1500], scrollTop: 0, expected: 0 },
    { case: "the last whose top is in the upper third", tops: [-700, -100, 150, 700], scrollTop: 900, expected: 2 },
    { case: "a top exactly at a third counts", tops: [-300, 200, 201], scrollTop: 500, expected: 1 },
    { case: "a section scrolled far above still counts as passed", tops: [-2000, -1400, 500], scrollTop: 1800, expected: 1 },
    { case: "within 2 px of the end: the last, though its top is low", tops: [-1900, -1200, 450], scrollTop: 2398, expected: 2 },
    { case: "3 px from the end is not the end", tops: [-1900, -1200, 450], scrollTop: 2397, expected: 1 },
  ])("$case", ({ tops, scrollTop, expected }) => {
    expect(active_section_index(tops, view(scrollTop))).toBe(expected);
  });

  it("gives no section when the page shows none", () => {
    expect(active_section_index([], view(0))).toBe(-1);
  });

  it("takes the last section of a page shorter than its view", () => {
    expect(active_section_index([0, 120, 300], { scrollTop: 0, height: 600, scrollHeight: 600 })).toBe(2);
  });
});

describe("spy_listens", () => {
  const jumped = 10_000;
  it.each([
    { case: "no jump", jumped_at: null, now: jumped, ended: false, listens: true },
    { case: "just after a jump", jumped_at: jumped, now: jumped + 300, ended: false, listens: false },
    { case: "1 ms before the silence ends", jumped_at: jumped, now: jumped + JUMP_SILENCE_MS - 1, ended: false, listens: false },
    { case: "when the silence ends", jumped_at: jumped, now: jumped + JUMP_SILENCE_MS, ended: false, listens: true },
    { case: "scrolling ended early", jumped_at: jumped, now: jumped + 300, ended: true, listens: true },
  ])("$case: $listens", ({ jumped_at, now, ended, listens }) => {
    expect(spy_listens(jumped_at, now, ended)).toBe(listens);
  });
});
