import { describe, expect, it } from "vitest";
import { longest_version, normalize_version, same_version, version_compare } from "../../src/lib/versions";

const order = (difference: number) => (difference < 0 ? "<" : difference > 0 ? ">" : "=");

describe("version_compare", () => {
  it.each<[string, string, "<" | "=" | ">"]>([
    ["2.10", "2.9", ">"],
    ["1.2", "1.2.0", "="],
    ["1.02", "1.2", "="],
    ["1.2.1", "1.2", ">"],
    ["1.0", "1.0.0.1", "<"],
    ["2.1b", "2.1", "="],
    ["2.1", "2.1.alpha", "="],
    ["10", "9.99", ">"],
    ["", "0", "="],
  ])("%s against %s is %s", (a, b, expected) => {
    expect(order(version_compare(a, b))).toBe(expected);
    expect(order(version_compare(b, a))).toBe({ "<": ">", "=": "=", ">": "<" }[expected]);
  });
});

describe("normalize_version and same_version", () => {
  it.each([
    ["1.2.0", "1.2"],
    ["1.02", "1.2"],
    [" 1.2 ", "1.2"],
    ["0.0", "0"],
    ["000", "0"],
    ["1.0.0.0", "1"],
    ["2.1b", "2.1b"],
    ["1..2", "1..2"],
    ["123456789012345678901234.0", "123456789012345678901234"],
  ])("%j normalises to %j", (version, expected) => {
    expect(normalize_version(version)).toBe(expected);
  });

  it.each<[string | null, string | null, boolean]>([
    ["1.02", "1.2", true],
    ["1.2.0", "1.2", true],
    ["1.2", "1.20", false],
    ["", "", false],
    [null, "1.0", false],
    ["2.1b", "2.1", false],
  ])("same_version(%j, %j) is %s", (a, b, expected) => {
    expect(same_version(a, b)).toBe(expected);
  });
});

describe("longest_version", () => {
  it.each<[(string | null | undefined)[], string | null]>([
    [["1.2", "1.2.0", "1.02"], "1.2.0"],
    [["1.2.0", "1.2.0.0"], "1.2.0.0"],
    [["1.02", "1.20"], "1.02"],
    [[null, "", "3"], "3"],
    [[undefined, ""], null],
  ])("of %j is %j", (versions, expected) => {
    expect(longest_version(versions)).toBe(expected);
  });
});
