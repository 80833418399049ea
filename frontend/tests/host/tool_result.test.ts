import { describe, expect, it } from "vitest";
import {
  last_output_line,
  read_error_text,
  read_outcome,
  read_succeeded,
  short_error_line,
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
    ["no exit code", { data: {} }, "apple.status", "failed", false],
    ["a failed outcome with data", { outcome: "failed", exitCode: 0, data: {} }, "apple.status", "failed", false],
  ])("%s", (_case, result, method, outcome, succeeded) => {
    expect(read_outcome(result, method)).toBe(outcome);
    expect(read_succeeded(result, method)).toBe(succeeded);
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
