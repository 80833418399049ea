// The four steps of a Google Play production release, the managed-publishing notice and what the
// send step carries.
import type { PortfolioSummary } from "../../../lib/portfolio_app";
import type { Tone } from "../../../lib/tone";
import type { PlayStatus } from "./play_status";
import type { StepState } from "./steps";

export type SendAs = "completed" | "inProgress" | "draft";

export const SEND_AS: readonly SendAs[] = ["completed", "inProgress", "draft"];
export const NEW_USER_SHARES: readonly number[] = [1, 2, 5, 10, 20, 50];
export const DEFAULT_SHARE = 10;

export interface PlayPicks {
  /** The versionCode the owner picked, or "" before a pick. */
  code: string;
  as: SendAs;
  percent: number;
}

export interface ManagedNotice {
  tone: Tone;
  key: "sub.managedOff" | "sub.managedUnset" | "sub.managedOn";
}

/**
 * Without managed publishing an approved release goes live on its own; the owner is told before
 * sending. No notice when the summary says nothing about the Play release at all.
 */
export function managed_notice(play_release: PortfolioSummary["playRelease"]): ManagedNotice | null {
  if (!play_release) return null;
  const managed = play_release.managedPublishing;
  if (managed === true) return { tone: "info", key: "sub.managedOn" };
  return { tone: "warn", key: managed === false ? "sub.managedOff" : "sub.managedUnset" };
}

/** A code the owner may pick: one on a track, not already in production. */
export function pickable_code(status: PlayStatus, code: string): boolean {
  return status.codes.some((entry) => entry.code === code && !entry.inProduction);
}

export function play_step_states(status: PlayStatus | null, picks: PlayPicks, notice: ManagedNotice | null): StepState[] {
  const picked = status !== null && pickable_code(status, picks.code);
  const has_codes = (status?.codes.length ?? 0) > 0;
  return [notice?.tone === "warn" ? "warn" : "ready", picked ? "ready" : has_codes ? "todo" : "blocked", "ready", picked ? "ready" : "todo"];
}

export function play_production_args(picks: PlayPicks): Record<string, unknown> {
  const args: Record<string, unknown> = { version_code: picks.code, status: picks.as };
  if (picks.as === "inProgress") args["percent"] = picks.percent;
  return args;
}
