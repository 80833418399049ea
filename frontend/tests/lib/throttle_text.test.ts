import { describe, expect, it } from "vitest";
import { is_throttle_text } from "../../src/lib/throttle_text";

describe("is_throttle_text", () => {
  it.each<[string | undefined, boolean]>([
    ["HTTP 429 Too Many Requests", true],
    ["429", true],
    ["status=429;", true],
    ["code 1429 returned", false],
    ["4290 bytes", false],
    ["v429a", false],
    ["RESOURCE_EXHAUSTED: quota metric", true],
    ["resource_exhausted", true],
    ["RESOURCE EXHAUSTED", false],
    ["Rate limit reached", true],
    ["rate-limit", true],
    ["RateLimitExceeded", true],
    ["rate_limit", true],
    ["rate\nlimit", true],
    ["rate of limit", false],
    ["rate  limit", false],
    ["limit rate", false],
    ["Quota exceeded for this hour", true],
    ["QUOTA EXCEEDED", true],
    ["quota nearly exceeded", false],
    ["", false],
    [undefined, false],
    ["500 Internal Server Error", false],
  ])("%j → %s", (text, expected) => {
    expect(is_throttle_text(text)).toBe(expected);
  });
});
