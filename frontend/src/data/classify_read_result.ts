// Reads what a finished sidecar read tells the scheduler: the App Store quota it saw, whether a
// store throttled it, and whether the tool answered with a failed run. A task's run may settle with
// anything, so every member is checked.
import { read_outcome, tool_result } from "../host/tool_result";
import { failure_text } from "../lib/failure_text";
import { is_throttle_text } from "../lib/throttle_text";
import { key_parts } from "./read_key";
import type { ReadClassification, ReadTask } from "./read_scheduler";

interface ReadResultView {
  ok?: unknown;
  output?: unknown;
  quota?: { store?: unknown; limit?: unknown; remaining?: unknown; throttled?: unknown };
}

function as_result(result: unknown): ReadResultView {
  return typeof result === "object" && result !== null ? (result as ReadResultView) : {};
}

function is_number(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
}

// Only a tool result carries the envelope; the page's own reads (the portfolio's, an account's app
// list) settle with answers of other shapes, which say nothing of this.
function is_tool_result(result: unknown): boolean {
  return typeof result === "object" && result !== null && typeof (result as ReadResultView).ok === "boolean";
}

// A store or folder problem comes back as a result, not as a rejected call: "ok" false and the
// outcome "failed". Findings of a check-like method are its answer, not a failure.
function is_failed_run(result: unknown, task: ReadTask): boolean {
  if (!is_tool_result(result)) return false;
  const outcome = read_outcome(tool_result(result), key_parts(task.key).method);
  return outcome !== "ok" && outcome !== "findings";
}

function apple_account(task: ReadTask): string {
  return task.accounts.find((account) => account.startsWith("apple:")) ?? "apple:default";
}

export function classify_read_result(result: unknown, failure: unknown, task: ReadTask): ReadClassification {
  const view = as_result(result);
  const quota = typeof view.quota === "object" && view.quota !== null ? view.quota : undefined;
  const verdict: ReadClassification = {};

  if (quota?.store === "apple" && is_number(quota.limit) && is_number(quota.remaining)) {
    verdict.quota = { credential: apple_account(task), limit: quota.limit, remaining: quota.remaining };
  }

  const output = typeof view.output === "string" ? view.output : "";
  const result_throttled = view.ok !== true && (quota?.throttled === true || is_throttle_text(output));
  const run_throttled = failure !== undefined && is_throttle_text(failure_text(failure));
  if (result_throttled || run_throttled) verdict.throttled = true;
  if (failure === undefined && is_failed_run(result, task)) verdict.failed = true;
  return verdict;
}
