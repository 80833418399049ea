import { describe, expect, it } from "vitest";
import {
  last_output_line,
  read_error_text,
  read_outcome,
  read_succeeded,
  short_error_line,
  tool_result,
  type ToolResult,
} from "../../src/host/tool_result";

describe("read_outcome and read_succeeded", () => {
  it.each<[string, ToolResult, string, string, boolean]>([
    ["the tool's own outcome wins", { outcome: "findings", exitCode: 0, data: {} }, "apple.status", "findings", true],
    ["exit 0 with data", { exitCode: 0, data: { versions: [] } }, "apple.status", "ok", true],
    ["exit 0 without data", { exitCode: 0 }, "apple.status", "ok", false],
    ["exit 0 with null data", { exitCode: 0, data: null }, "apple.status", "ok", false],
    ["exit 3 waits for the owner", { exitCode: 3, data: {} }, "owner.play_rollout", "declined", false],
    ["exit 1 with data of a check-like method", { exitCode: 1, data: { findings: [] } }, "validate", "findings", true],
    ["exit 1 with data of a dotted check-like method", { exitCode: 1, data: {} }, "catalog.diff", "findings", true],
    ["exit 1 with data of another method", { exitCode: 1, data: {} }, "apple.status", "failed", false],
    ["exit 1 of a check-like method without data", { exitCode: 1 }, "scan", "failed", false],
    ["exit 2 of a check-like method", { exitCode: 2, data: {} }, "scan", "failed", false],
    ["nothing says how the run went, with data", { data: {} }, "apple.status", "ok", true],
    ["nothing says how the run went, without data", { error: "boom" }, "apple.status", "failed", false],
    ["no outcome nor exit code: the ok flag", { ok: false, data: {} }, "apple.status", "failed", false],
    ["a failed outcome with data", { outcome: "failed", exitCode: 0, data: {} }, "apple.status", "failed", false],
  ])("%s", (_case, result, method, outcome, succeeded) => {
    expect(read_outcome(result, method)).toBe(outcome);
    expect(read_succeeded(result, method)).toBe(succeeded);
  });
});

describe("tool_result", () => {
  const whole = { ok: true, outcome: "ok", exitCode: 0, command: "ferroquill apple status", output: "09:00:00 [apple] read\n", data: { versions: [] } };

  // Whole data under an envelope damaged one member at a time, and every member at once.
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["ok of another type", { ok: "yes" }, { ok: undefined }],
    ["an outcome of another type", { outcome: 5 }, { outcome: undefined }],
    ["an unknown outcome", { outcome: "great" }, { outcome: undefined }],
    ["an exit code as text", { exitCode: "0" }, { exitCode: undefined }],
    ["a fractional exit code", { exitCode: 0.5 }, { exitCode: undefined }],
    ["a command as a list", { command: ["x"] }, { command: undefined }],
    ["output as an object", { output: { a: 1 } }, { output: undefined }],
    ["an error as a number", { error: 5 }, {}],
    ["quota as text", { quota: "full" }, {}],
    ["every member at once", { ok: "yes", outcome: 5, exitCode: "0", command: ["x"], output: { a: 1 } },
      { ok: undefined, outcome: undefined, exitCode: undefined, command: undefined, output: undefined }],
  ])("%s: the member reads as missing and the data as whole", (_case, damage, missing) => {
    const read = tool_result({ ...whole, ...damage, apps: [1] });
    const expected = Object.fromEntries(Object.entries({ ...whole, ...missing, apps: [1] }).filter(([, member]) => member !== undefined));
    expect(read).toEqual(expected);
    expect(read_succeeded(read, "apple.status")).toBe(true);
    expect(read_error_text(read, (raw) => raw)).toBeTypeOf("string");
  });

  it("a failed run stays failed under a damaged envelope", () => {
    const read = tool_result({ ok: false, outcome: "failed", exitCode: "2", output: { a: 1 }, error: "403 PERMISSION_DENIED", data: {} });
    expect(read_succeeded(read, "apple.status")).toBe(false);
    expect(read_error_text(read, (raw) => raw)).toBe("403 PERMISSION_DENIED");
  });

  it.each<[string, unknown]>([["null", null], ["a text", "ok"], ["a list", [1]]])("an answer that is %s is an empty result", (_case, answer) => {
    expect(tool_result(answer)).toEqual({});
  });
});

describe("read_error_text", () => {
  const explain = (raw: string) => `explained: ${raw}`;

  it.each<[string, ToolResult, string]>([
    ["the tool's error", { error: "Star Run is not on the App Store", output: "12:00:01 [apple] other" }, "explained: Star Run is not on the App Store"],
    ["the last output line without its stamp and tag", { output: "12:00:00 [apple] reading\n12:00:01 [error] 403 PERMISSION_DENIED\n" },
      "explained: 403 PERMISSION_DENIED"],
    ["a tag after a word instead of a stamp", { output: "ferroquill [warn] no renders in store/renders" }, "explained: no renders in store/renders"],
    ["past a stack trace, usage and an option list", {
      output: ["12:00:01 [play] quota exceeded", "    at fetch (net.js:1)", "Usage: ferroquill play status", "  --json  print JSON", "  -v", "Options:", "}", "  ", ""].join("\n"),
    }, "explained: quota exceeded"],
    ["an empty error falls back to the output", { error: "", output: "boom" }, "explained: boom"],
    ["a long line cut to 500 characters", { output: "x".repeat(600) }, `explained: ${"x".repeat(500)}`],
    ["nothing but noise", { exitCode: 2, output: "\n  \n    at x\n" },
      "The command stopped without an error message (exit 2); the log has the details"],
    ["no output and no exit code", {}, "The command stopped without an error message (exit ?); the log has the details"],
  ])("%s", (_case, result, expected) => {
    expect(read_error_text(result, explain)).toBe(expected);
  });
});

describe("last_output_line and short_error_line", () => {
  it.each<[string, string | undefined, string, string]>([
    ["a stamped line", "12:00:00 [apple] one\n12:00:01 [apple] rollout at 20 %\n\n", "rollout at 20 %", "rollout at 20 %"],
    ["trailing blanks and carriage returns", "first\r\n  second  \r\n   \r\n", "second", "second"],
    ["a line without tag", "done", "done", "done"],
    ["no output", undefined, "", ""],
    ["140 characters stay", "y".repeat(140), "y".repeat(140), "y".repeat(140)],
    ["141 characters are cut", "z".repeat(141), "z".repeat(141), `${"z".repeat(139)}…`],
  ])("%s", (_case, text, last, short) => {
    expect(last_output_line(text)).toBe(last);
    expect(short_error_line(text)).toBe(short);
  });
});
