// The boot script's record of what went wrong: kept small so that a page throwing in a loop cannot
// grow it, and turned into the texts of the error panel.

export const MAX_ENTRIES = 20;

export const EMPTY_WINDOW_ENTRY = "start: the window was still empty 15 s after loading";

/** "label: text", then the stack on the following lines when there is one. */
export function error_entry(label: string, text: string, stack: string | null): string {
  const line = `${label}: ${text}`;
  return stack ? `${line}\n${stack}` : line;
}

/** Appends an entry and drops the oldest ones beyond the limit. */
export function push_entry(entries: string[], entry: string): void {
  entries.push(entry);
  if (entries.length > MAX_ENTRIES) entries.splice(0, entries.length - MAX_ENTRIES);
}

/** The line shown large on the panel: the first line of the newest entry. */
export function headline(entries: readonly string[]): string {
  const newest = entries[entries.length - 1];
  return newest === undefined ? "The window stayed empty." : (newest.split("\n")[0] ?? "");
}

export interface DetailInput {
  booted: boolean;
  now: Date;
  user_agent: string;
  entries: readonly string[];
}

/** The text the "Copy details" button copies, meant to be pasted into a bug report. */
export function detail_text({ booted, now, user_agent, entries }: DetailInput): string {
  const heading = `ferroquill desktop · ${booted ? "after start" : "during start"} · ${now.toISOString()}`;
  const errors = entries.length
    ? entries.join("\n\n")
    : "No error was reported: the window stayed empty.";
  return `${heading}\n${user_agent}\n\n${errors}`;
}

export type PanelKind = "crashed" | "failed_start" | "empty_start";

export interface BlankCheckInput {
  shown: boolean;
  has_body: boolean;
  /** The mount element exists and has child elements. */
  root_drawn: boolean;
  booted: boolean;
  error_count: number;
}

/**
 * Which panel a blank check shows, if any. A page that has not booted and reported nothing is left
 * to the empty-window watch.
 */
export function blank_check(input: BlankCheckInput): PanelKind | null {
  if (input.shown || input.root_drawn || !input.has_body) return null;
  if (input.booted) return "crashed";
  return input.error_count > 0 ? "failed_start" : null;
}

/** Delay before the blank check that follows a recorded error. */
export function blank_check_delay_ms(booted: boolean): number {
  // A start error that does not blank the window gets time to be overcome.
  return booted ? 60 : 1500;
}
