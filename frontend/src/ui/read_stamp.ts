// What the read control says about a read: how fresh the shown data is, that a refresh failed, or
// that the store's request limit holds the read back until a given time.
import { format_ago, type TimeValue } from "../lib/format";
import { page_locale, page_text } from "../texts/page_text";

export interface ReadControlState {
  loading: boolean;
  error?: string | null | undefined;
  data?: unknown;
  /** When the shown data was read. */
  at?: TimeValue;
  justNow?: boolean | undefined;
  /** Milliseconds since the epoch until which the account's reads wait. */
  pausedUntil?: number | null | undefined;
}

export type ReadStatus = "loading" | "error" | "ok" | "none";

export interface ReadStamp {
  /** Empty when there is nothing to say. */
  text: string;
  error: boolean;
  title: string | null;
  status: ReadStatus;
  paused: boolean;
}

function clock_time(millis: number): string {
  return new Intl.DateTimeFormat(page_locale(), { hour: "2-digit", minute: "2-digit", hourCycle: "h23" }).format(
    new Date(millis),
  );
}

function stamp_text(state: ReadControlState, paused_text: string | null, now: TimeValue): Pick<ReadStamp, "text" | "error"> {
  if (state.error) return { text: page_text("read.couldNotRefresh", { reason: state.error }), error: true };
  if (state.loading && paused_text) return { text: paused_text, error: false };
  if (state.justNow) return { text: page_text("read.justNow"), error: false };
  if (state.at !== null && state.at !== undefined && state.at !== "") {
    return { text: page_text("read.ago", { when: format_ago(state.at, now) }), error: false };
  }
  if (state.loading) return { text: page_text("read.waiting"), error: false };
  return { text: "", error: false };
}

function read_status(state: ReadControlState): ReadStatus {
  if (state.loading) return "loading";
  if (state.error) return "error";
  return state.data !== null && state.data !== undefined ? "ok" : "none";
}

export function read_stamp(state: ReadControlState, now: TimeValue = Date.now()): ReadStamp {
  const paused = typeof state.pausedUntil === "number";
  const paused_text = paused ? page_text("read.paused", { time: clock_time(state.pausedUntil as number) }) : null;
  return {
    ...stamp_text(state, paused_text, now),
    title: state.error || paused_text,
    status: read_status(state),
    paused,
  };
}
