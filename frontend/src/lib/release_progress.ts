// Where a release stands on the five steps from build to rollout, and in which tone it is drawn.
import { page_text } from "../texts/page_text";
import type { StoreSide } from "./portfolio_app";
import type { ReleaseEntry, VersionTrain } from "./release_model";
import { part_data, type ReadPart } from "./store_data/read_part";
import type { Tone } from "./tone";
import { same_version } from "./versions";

export const STAGES = ["build", "testing", "review", "live", "rollout"] as const;
export type Stage = (typeof STAGES)[number];

export function stage_text(stage: Stage): string {
  return page_text(`stage.${stage}`);
}

export interface ReleaseProgress {
  store: StoreSide;
  release: ReleaseEntry | null;
  /** The store's own state name; empty without a release. */
  state: string;
  /** Index of the current step in `STAGES`; −1 without a release. */
  at: number;
  tone: Tone;
  share: number | null;
}

function rollout_share(entry: ReleaseEntry): number | null {
  return typeof entry.fraction === "number" && Number.isFinite(entry.fraction) ? entry.fraction : null;
}

function step_and_tone(entry: ReleaseEntry, in_testflight: boolean): Pick<ReleaseProgress, "at" | "tone" | "share"> {
  switch (entry.phase) {
    case "draft":
      return in_testflight ? { at: 1, tone: "info", share: null } : { at: 0, tone: "neutral", share: null };
    case "testing":
      return { at: 1, tone: "info", share: null };
    case "review":
    case "sent":
      return { at: 2, tone: "warn", share: null };
    case "approved":
      return { at: 2, tone: "ok", share: null };
    case "rejected":
      return { at: 2, tone: "bad", share: null };
    case "released":
      // Sold, but the public page did not answer: no colour claims it is live.
      return { at: 3, tone: entry.publicPage === "unknown" ? "neutral" : "info", share: null };
    case "live":
      return { at: 4, tone: "ok", share: 1 };
    case "rollout":
      return { at: 4, tone: "accent", share: rollout_share(entry) };
    case "halted":
      return { at: 4, tone: "bad", share: rollout_share(entry) };
    default:
      return { at: 0, tone: "neutral", share: null };
  }
}

export function release_progress(
  store: StoreSide,
  entry: ReleaseEntry | null | undefined,
  in_testflight = false,
): ReleaseProgress {
  if (!entry) return { store, release: null, state: "", at: -1, tone: "neutral", share: null };
  return { store, release: entry, state: entry.state ?? "", ...step_and_tone(entry, in_testflight) };
}

export interface TestFlightBuild {
  version?: string | null;
  internal?: string | null;
  external?: string | null;
}

export interface TestFlightStatus {
  builds?: readonly TestFlightBuild[] | null;
}

const IN_TESTING = ["IN_BETA_TESTING", "BETA_APPROVED", "READY_FOR_BETA_TESTING"];

function testing_state(state: string | null | undefined): boolean {
  return typeof state === "string" && IN_TESTING.some((word) => state.includes(word));
}

/** An App Store draft whose build testers already have counts as testing. */
function in_testflight(version: string | null | undefined, testflight: ReadPart<TestFlightStatus>): boolean {
  const builds = part_data(testflight)?.builds ?? [];
  return builds.some(
    (build) => same_version(build.version, version) && (testing_state(build.internal) || testing_state(build.external)),
  );
}

export function release_progress_pair(
  train: VersionTrain | null | undefined,
  testflight: ReadPart<TestFlightStatus>,
): { ios: ReleaseProgress; android: ReleaseProgress } {
  const ios = train?.ios ?? null;
  return {
    ios: release_progress("ios", ios, in_testflight(ios?.version ?? train?.version, testflight)),
    android: release_progress("android", train?.android ?? null, false),
  };
}
