import { describe, expect, it } from "vitest";
import { classify_read_result } from "../../src/data/classify_read_result";
import type { ReadTask } from "../../src/data/read_scheduler";

function task(accounts: string[]): ReadTask {
  return { key: "k", lanes: ["apple", "play"], accounts, priority: 1, run: () => Promise.resolve(null) };
}

const BOTH = task(["play:p1", "apple:a1", "apple:a2"]);

describe("classify_read_result: quota", () => {
  it.each<[string, unknown, ReadTask, unknown]>([
    [
      "goes to the first App Store account",
      { ok: true, quota: { store: "apple", limit: 3600, remaining: 480 } },
      BOTH,
      { credential: "apple:a1", limit: 3600, remaining: 480 },
    ],
    [
      "goes to apple:default when the task has no App Store account",
      { ok: true, quota: { store: "apple", limit: 3600, remaining: 0 } },
      task(["play:p1"]),
      { credential: "apple:default", limit: 3600, remaining: 0 },
    ],
    ["only App Store reports count", { ok: true, quota: { store: "play", limit: 10, remaining: 1 } }, BOTH, undefined],
    ["a limit in text is no report", { ok: true, quota: { store: "apple", limit: "3600", remaining: 5 } }, BOTH, undefined],
    ["a missing remaining is no report", { ok: true, quota: { store: "apple", limit: 3600 } }, BOTH, undefined],
    ["NaN is no number", { ok: true, quota: { store: "apple", limit: 3600, remaining: Number.NaN } }, BOTH, undefined],
    ["a result of another shape", ["quota"], BOTH, undefined],
  ])("%s", (_case, result, read, expected) => {
    expect(classify_read_result(result, undefined, read).quota).toStrictEqual(expected);
  });

  it("keeps the quota of a failed result too", () => {
    const result = { ok: false, output: "429", quota: { store: "apple", limit: 3600, remaining: 90 } };
    expect(classify_read_result(result, undefined, BOTH)).toStrictEqual({
      quota: { credential: "apple:a1", limit: 3600, remaining: 90 },
      throttled: true,
      failed: true,
    });
  });
});

describe("classify_read_result: throttling", () => {
  it.each<[string, unknown, unknown, boolean]>([
    ["a failed result the tool marked throttled", { ok: false, quota: { store: "apple", throttled: true } }, undefined, true],
    ["a failed result whose output says 429", { ok: false, output: "12:00:01 [apple] HTTP 429" }, undefined, true],
    ["a result without ok counts as failed", { output: "rate limit hit" }, undefined, true],
    ["a successful result is never throttled", { ok: true, output: "429", quota: { throttled: true } }, undefined, false],
    ["a failed result for another reason", { ok: false, output: "404 not found" }, undefined, false],
    ["a failed run with a throttle message", undefined, new Error("Quota exceeded"), true],
    ["a command error with a throttle message", undefined, { code: -32000, message: "RESOURCE_EXHAUSTED" }, true],
    ["a failed run rejected with a text", undefined, "rate-limit", true],
    ["a failed run for another reason", undefined, new Error("timeout"), false],
    ["a bare result text is not output", "429", undefined, false],
  ])("%s", (_case, result, failure, expected) => {
    expect(classify_read_result(result, failure, BOTH).throttled === true).toBe(expected);
  });
});

describe("classify_read_result: a read that brought no good answer", () => {
  const app_read = (method: string): ReadTask => ({ ...BOTH, key: `moon-maps\u001f${method}\u001f{}` });
  const STORE_PROBLEM = { ok: false, outcome: "failed", exitCode: 2, error: "the store did not answer" };

  it.each<[string, unknown, string, boolean]>([
    ["a tool result the tool says failed", STORE_PROBLEM, "health", true],
    ["a failed exit code without an outcome", { ok: false, exitCode: 2, output: "12:00:01 [play] 500" }, "play.status", true],
    ["a good read", { ok: true, outcome: "ok", exitCode: 0, data: {} }, "health", false],
    ["findings of a check-like method", { ok: false, exitCode: 1, data: { findings: [] } }, "validate", false],
    ["exit code 1 of a method without findings", { ok: false, exitCode: 1, data: {} }, "apple.status", true],
    ["an answer that is no tool result (the portfolio read's)", true, "portfolio.status", false],
    ["an answer without the tool's envelope (an account's app list)", { apps: [] }, "store_apps.list", false],
  ])("%s", (_case, result, method, failed) => {
    expect(classify_read_result(result, undefined, app_read(method)).failed === true).toBe(failed);
  });

  it("leaves a rejected run to the scheduler, which sees the rejection itself", () => {
    expect(classify_read_result(undefined, new Error("-32011"), app_read("health")).failed).toBeUndefined();
  });
});
