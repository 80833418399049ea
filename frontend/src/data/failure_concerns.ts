// Which app a failed read concerns, where its key does not say: the portfolio's reads have the
// target "*", yet the tool's failure names the one folder (or store-only app) it could not read.
// The read line and the app's screen list such a failure under that app, once for both keys.
import { is_record } from "../lib/answer_shape";
import type { DataState } from "./data_state";
import { key_parts, read_key } from "./read_key";
import { app_of_entry } from "./service_lookups";

/** The target of the app a failure of the tool names (its error data's "project"), if listed. */
export function concerned_target(state: DataState, failure: unknown): string | null {
  const data = is_record(failure) ? failure["data"] : undefined;
  const project = is_record(data) ? data["project"] : undefined;
  if (typeof project !== "string" || project === "") return null;
  return app_of_entry(state, { project })?.target ?? null;
}

/**
 * The failed keys as the page tells them: a key whose failure concerns an app stands under that
 * app's target, with its method; keys that come to stand alike are told once.
 */
export function told_failed_keys(keys: readonly string[], concerns: ReadonlyMap<string, string>): string[] {
  const told = keys.map((key) => {
    const target = concerns.get(key);
    return target === undefined ? key : read_key(target, key_parts(key).method);
  });
  return [...new Set(told)];
}
