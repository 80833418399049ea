// What every store-field control shares, without a DOM: element ids, the character counter, the
// "Saved:" line, and how a typed text becomes a pending config change.
import type { EditOp } from "../../data/unsaved_edits";
import type { Tone } from "../../lib/tone";

/** The element id of a field: ids must not carry the ":" and "." of edit keys. */
export function field_element_id(edit_key: string): string {
  return `ed-${edit_key.replace(/[^A-Za-z0-9_-]/g, "-")}`;
}

/** Store limits count code points: an emoji or a combining mark is one character each. */
export function code_point_count(text: string): number {
  let count = 0;
  for (const _ of text) count += 1;
  return count;
}

export interface CounterState {
  n: number;
  tone: Extract<Tone, "bad" | "warn"> | null;
}

export function counter_state(text: string, limit: number): CounterState {
  const n = code_point_count(text);
  if (n > limit) return { n, tone: "bad" };
  if (n > 0.95 * limit) return { n, tone: "warn" };
  return { n, tone: null };
}

/**
 * Longest text a field's box holds until the user asks for the whole: five times the longest store
 * field, laid out at once, where a box of a mebibyte holds the page for a second and more.
 */
export const FIELD_BOX_CUT = 20_000;

const SAVED_SHOWN_POINTS = 87;
const SAVED_CUT_ABOVE = 90;

/** The saved value in curly quotes, cut when long; null when there is nothing saved. */
export function saved_line_value(saved: unknown): string | null {
  if (saved === undefined || saved === null || saved === "") return null;
  const text = typeof saved === "string" ? saved : JSON.stringify(saved);
  const points = [...text];
  const shown = points.length > SAVED_CUT_ABOVE ? `${points.slice(0, SAVED_SHOWN_POINTS).join("")}…` : text;
  return `“${shown}”`;
}

/** The value at a dotted config path, or undefined. */
export function config_value(config: unknown, path: string): unknown {
  let here: unknown = config;
  for (const name of path.split(".")) {
    if (here === null || typeof here !== "object" || Array.isArray(here)) return undefined;
    here = (here as Record<string, unknown>)[name];
  }
  return here;
}

const removal = (path: string): EditOp => ({ kind: "config", path, remove: true });

export function text_config_op(path: string, text: string): EditOp {
  return text === "" ? removal(path) : { kind: "config", path, value: text };
}

/** A text field's `to_op` for the config value at `path`. */
export const config_text =
  (path: string) =>
  (text: string): EditOp =>
    text_config_op(path, text);

/** A choice's option value as the config stores it: booleans stay booleans. */
export function choice_config_op(path: string, value: string): EditOp {
  if (value === "") return removal(path);
  if (value === "true" || value === "false") return { kind: "config", path, value: value === "true" };
  return { kind: "config", path, value };
}

export interface ChoiceOption {
  value: string;
  label: string;
}

/**
 * A value the file holds but the list does not offer stays visible as it is: a select without
 * its option would show the first option instead, and the user would read a value that is not there.
 */
export function with_current(options: readonly ChoiceOption[], value: string): readonly ChoiceOption[] {
  if (options.some((option) => option.value === value)) return options;
  return [...options, { value, label: value }];
}

/** The option value of a saved config value. */
export function choice_value(saved: unknown): string {
  if (saved === undefined || saved === null) return "";
  return typeof saved === "string" ? saved : JSON.stringify(saved);
}

export type Parsed = { op: EditOp } | { error: string };

/** A number field: text that is no finite number stays in the box and is not stored. */
export function number_config_op(path: string, text: string): Parsed {
  if (text.trim() === "") return { op: removal(path) };
  const value = Number(text);
  return Number.isFinite(value) ? { op: { kind: "config", path, value } } : { error: "not-number" };
}

export function list_config_op(path: string, text: string, upper = false): EditOp {
  const items = text
    .split(",")
    .map((item) => (upper ? item.trim().toUpperCase() : item.trim()))
    .filter((item) => item !== "");
  return items.length === 0 ? removal(path) : { kind: "config", path, value: items };
}

export function list_text(value: unknown): string {
  return Array.isArray(value) ? value.map(String).join(", ") : "";
}

/** A JSON field: invalid text stays in the box; the error is the parser's own message. */
export function json_config_op(path: string, text: string): Parsed {
  if (text.trim() === "") return { op: removal(path) };
  try {
    return { op: { kind: "config", path, value: JSON.parse(text) as unknown } };
  } catch (failure) {
    return { error: failure instanceof Error ? failure.message : String(failure) };
  }
}

export function json_text(value: unknown): string {
  return value === undefined || value === null ? "" : JSON.stringify(value, null, 2);
}

/** The value a field shows: the pending change when there is one, else the saved value. */
export function shown_value(pending: { op: EditOp } | undefined, saved: unknown): unknown {
  if (!pending) return saved;
  const { op } = pending;
  return op.kind === "config" && op.remove ? undefined : op.value;
}
