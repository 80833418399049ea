// Reads what a finished sidecar read tells the scheduler: the App Store quota it saw and whether a
// store throttled it. A task's run may settle with anything, so every member is checked.
import { failure_text } from "../lib/failure_text";
import { is_throttle_text } from "../lib/throttle_text";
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
  return verdict;
}
