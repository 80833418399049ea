import { describe, expect, it } from "vitest";
import { told_failed_keys } from "../../src/data/failure_concerns";
import { LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, read_key } from "../../src/data/read_key";

describe("the failed keys as the read line and the app's screen tell them", () => {
  const status = read_key("p-star", "apple.status");
  it.each<[string, string[], [string, string][], string[]]>([
    ["keys without a concern stay as they are", [status], [], [status]],
    [
      "both portfolio reads failing for one folder are told once, under its app",
      [LIVE_PORTFOLIO_KEY, status, PORTFOLIO_CHECK_KEY],
      [[LIVE_PORTFOLIO_KEY, "p-tide"], [PORTFOLIO_CHECK_KEY, "p-tide"]],
      [read_key("p-tide", "portfolio.status"), status],
    ],
    [
      "portfolio reads that failed for no one app are told once, under the portfolio",
      [PORTFOLIO_CHECK_KEY, LIVE_PORTFOLIO_KEY],
      [[LIVE_PORTFOLIO_KEY, "*"], [PORTFOLIO_CHECK_KEY, "*"]],
      [read_key("*", "portfolio.status")],
    ],
    [
      "a concern of a key that no longer failed tells nothing",
      [status],
      [[LIVE_PORTFOLIO_KEY, "p-tide"]],
      [status],
    ],
  ])("%s", (_case, keys, concerns, told) => {
    expect(told_failed_keys(keys, new Map(concerns))).toStrictEqual(told);
  });
});
