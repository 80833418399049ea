// The App Store's product page tests: which one runs, which one new screenshots go into, the
// owner's action on each, and the choices of a new test.
import type { Tone } from "../../../lib/tone";
import type { PpoTest } from "./growth_data";

const ENDED = new Set(["COMPLETED", "STOPPED"]);

const has_ended = (test: PpoTest) => ENDED.has(test.state ?? "");

export function is_running(test: PpoTest): boolean {
  return Boolean(test.startDate) && !test.endDate && !has_ended(test);
}

/** The test uploads go into: the first that has not started and has not ended. */
export function editable_test(tests: readonly PpoTest[]): PpoTest | null {
  return tests.find((test) => !is_running(test) && !has_ended(test)) ?? null;
}

/** What the owner may do with a test from an app folder; an ended test cannot be restarted. */
export function owner_action(test: PpoTest): "start" | "stop" | null {
  if (has_ended(test)) return null;
  return is_running(test) ? "stop" : "start";
}

const STATE_TONES: Record<string, Tone> = {
  REJECTED: "bad",
  COMPLETED: "neutral",
  STOPPED: "neutral",
  WAITING_FOR_REVIEW: "warn",
  IN_REVIEW: "warn",
  ACCEPTED: "ok",
  APPROVED: "ok",
};

export function state_tone(state: string | null | undefined): Tone {
  return STATE_TONES[state ?? ""] ?? "info";
}

export function state_label(state: string | null | undefined): string {
  return (state ?? "").toLowerCase().replaceAll("_", " ");
}

const MAX_VARIANTS = 3;

/** The chosen variants after a press on one: a fourth is not added. */
export function toggle_variant(chosen: readonly string[], id: string): string[] {
  if (chosen.includes(id)) return chosen.filter((entry) => entry !== id);
  return chosen.length >= MAX_VARIANTS ? [...chosen] : [...chosen, id];
}

export const DEFAULT_TRAFFIC = 30;

/** The traffic share typed into the field: a whole percent from 1 to 100, else the default. */
export function traffic_percent(text: string): number {
  const trimmed = text.trim();
  if (!/^\d+$/.test(trimmed)) return DEFAULT_TRAFFIC;
  const value = Number(trimmed);
  return value >= 1 && value <= 100 ? value : DEFAULT_TRAFFIC;
}

export function create_args(chosen: readonly string[], traffic_text: string): { variants: string; traffic: number } {
  return { variants: chosen.join(","), traffic: traffic_percent(traffic_text) };
}
