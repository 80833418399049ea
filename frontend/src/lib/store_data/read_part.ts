// A store read answers in parts (one per store or per figure); a part that failed carries its error
// text instead of data, and the screens show it as "no data" beside the error.

export interface ErrorPart {
  readonly error: string;
}

/** One part of a read: its data, a failure, or nothing read yet. */
export type ReadPart<T> = T | ErrorPart | null | undefined;

export function is_error_part(part: unknown): part is ErrorPart {
  return typeof part === "object" && part !== null && typeof (part as { error?: unknown }).error === "string";
}

export function part_data<T>(part: ReadPart<T>): T | null {
  if (part === null || part === undefined || is_error_part(part)) return null;
  return part as T;
}

/** Date texts of the tool ("2026-05-01", ISO times) sort in text order. */
export function compare_text(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}
