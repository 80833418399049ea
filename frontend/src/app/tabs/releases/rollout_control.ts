// Which rollout controls a release offers: a Google Play staged rollout (raise, halt, resume,
// everyone) or an App Store phased release (pause, resume, everyone, or turning it on).
import type { ReleaseEntry } from "../../../lib/release_model";

export const RAISE_STEPS: readonly number[] = [1, 2, 5, 10, 20, 50];

const PLAY_TRACKS: ReadonlySet<string> = new Set(["production", "beta", "alpha", "internal"]);

export type RolloutControl =
  | { kind: "play"; track: string; percent: number | null; halted: boolean; raiseTo: number[] }
  | { kind: "phased"; version: string; state: "ACTIVE" | "PAUSED"; day: number }
  | { kind: "phasedOn"; version: string }
  | { kind: "none" };

/** The steps above the current share; a rollout without a known share starts from nothing. */
export function raise_steps(percent: number | null): number[] {
  return RAISE_STEPS.filter((step) => step > (percent ?? 0));
}

/** The tool takes the rollout on a track it knows; anything else is the production release. */
export function rollout_track(track: string | null | undefined): string {
  return track && PLAY_TRACKS.has(track) ? track : "production";
}

export function rollout_percent(fraction: number | null | undefined): number | null {
  return typeof fraction === "number" && Number.isFinite(fraction) ? Math.round(fraction * 100) : null;
}

// App Store Connect refuses a phased release for a version that is not one to three numbers.
const PHASED_VERSION = /^\d+(\.\d+){0,2}$/;
const PHASED_ON_PHASES: ReadonlySet<string> = new Set(["draft", "review", "approved"]);

export function rollout_control(release: ReleaseEntry | null): RolloutControl {
  if (!release) return { kind: "none" };
  if (release.store === "android") {
    if (release.phase !== "rollout" && release.phase !== "halted") return { kind: "none" };
    const percent = rollout_percent(release.fraction);
    const halted = release.phase === "halted";
    return { kind: "play", track: rollout_track(release.track), percent, halted, raiseTo: halted ? [] : raise_steps(percent) };
  }
  const version = release.version?.trim() ?? "";
  const state = release.phased?.state;
  if (state === "ACTIVE" || state === "PAUSED") return { kind: "phased", version, state, day: release.phased?.day ?? 0 };
  // A phased release the store holds in another state (INACTIVE, COMPLETE) is already set.
  if (!release.phased && PHASED_ON_PHASES.has(release.phase) && PHASED_VERSION.test(version)) return { kind: "phasedOn", version };
  return { kind: "none" };
}
