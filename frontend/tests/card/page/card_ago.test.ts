import { afterEach, describe, expect, it } from "vitest";
import { card_ago } from "../../../src/card/page/card_ago";
import { set_page_language } from "../../../src/texts/page_text";

const NOW = Date.parse("2026-12-14T12:00:00.000Z");
const before = (ms: number) => new Date(NOW - ms).toISOString();
const MINUTE = 60_000;

afterEach(() => set_page_language("en"));

describe("card_ago", () => {
  it.each([
    [null, "never"],
    ["", "never"],
    ["not a time", "never"],
    [before(59_999), "just now"],
    [before(MINUTE), "1 min ago"],
    [before(59 * MINUTE + 59_999), "59 min ago"],
    [before(60 * MINUTE), "1 h ago"],
    [before(2879 * MINUTE), "47 h ago"],
    [before(2880 * MINUTE), "2 d ago"],
    [before(10 * 1440 * MINUTE), "10 d ago"],
    // A read stamped a little ahead of this machine's clock is still a fresh one.
    [before(-5 * MINUTE), "just now"],
  ])("%s reads %s", (at, text) => {
    expect(card_ago(at, NOW)).toBe(text);
  });

  it("speaks the page's language", () => {
    set_page_language("tr");
    expect(card_ago(before(5 * MINUTE), NOW)).toBe("5 dk önce");
  });
});
