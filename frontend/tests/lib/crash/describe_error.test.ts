import { describe, expect, it } from "vitest";
import { describe_error, error_stack } from "../../../src/lib/crash/describe_error";

describe("describe_error", () => {
  const cyclic: Record<string, unknown> = {};
  cyclic.self = cyclic;

  it.each([
    ["no value", undefined, "unknown error"],
    ["null", null, "unknown error"],
    ["an error object", new TypeError("x is not a function"), "TypeError: x is not a function"],
    ["a text", "boom", "boom"],
    ["an empty text", "", ""],
    ["a command error", { code: -1, message: "unknown project" }, "unknown project"],
    ["an object whose message is not a text", { message: 5 }, '{"message":5}'],
    ["a number", 42, "42"],
    ["an object without JSON text", cyclic, "[object Object]"],
    ["a big integer", 10n, "10"],
    ["an object without prototype", Object.create(null) as object, "{}"],
  ])("%s", (_case, value, expected) => {
    expect(describe_error(value)).toBe(expected);
  });

  it("takes the stack only from values that carry one", () => {
    const error = new Error("boom");
    expect(error_stack(error)).toContain("boom");
    expect(error_stack({ stack: "" })).toBeNull();
    expect(error_stack("boom")).toBeNull();
    expect(error_stack(null)).toBeNull();
  });
});
