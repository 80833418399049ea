import { describe, expect, it } from "vitest";
import { error_text } from "../../src/host/error_text";

describe("error_text", () => {
  it.each<[string, unknown, string]>([
    ["a text", "boom", "boom"],
    ["the shell's refusal", "Command tray_update not allowed by ACL", "Command tray_update not allowed by ACL"],
    ["a command error", { code: -1, message: "unknown project" }, "unknown project"],
    ["a tool error with data", { code: -32010, message: "confirm token expired", data: { reason: "expired" } }, "confirm token expired"],
    ["an error object", new Error("no store answered"), "no store answered"],
    ["null", null, "Something went wrong"],
    ["nothing", undefined, "Something went wrong"],
    ["an error without message", { code: 5 }, "Something went wrong"],
    ["a message that is not a text", { message: 5 }, "Something went wrong"],
    ["a number", 42, "Something went wrong"],
  ])("%s", (_case, error, expected) => {
    expect(error_text(error)).toBe(expected);
  });
});
