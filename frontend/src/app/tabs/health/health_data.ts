// The "health" read as the tab reads it: Google Play's vitals and the App Store's diagnostics, each
// part absent when the app is not on that store and an error record when its read failed.
import { count, label, list, number, part, record, text, type Reader } from "../../../lib/answer_shape";
import { health_row, type HealthRow } from "../../../lib/store_data/health";
import type { ReadPart } from "../../../lib/store_data/read_part";

export interface PlayIssue {
  readonly id?: string | null;
  readonly type?: string | null;
  readonly cause?: string | null;
  readonly location?: string | null;
  readonly reports?: number | null;
  readonly users?: number | null;
  readonly firstVersion?: string | number | null;
  readonly lastVersion?: string | number | null;
  readonly firstOs?: string | number | null;
  readonly lastOs?: string | number | null;
  readonly lastSeen?: string | null;
  readonly uri?: string | null;
}

export interface PlayDevice {
  readonly model?: string | null;
  readonly crash?: number | null;
  readonly anr?: number | null;
}

export interface PlayVitals {
  readonly crash?: readonly HealthRow[] | null;
  readonly anr?: readonly HealthRow[] | null;
  readonly devices?: readonly PlayDevice[] | null;
  readonly issues?: readonly PlayIssue[] | null;
  readonly issuesError?: string | null;
}

export interface AppleMetric {
  readonly category?: string | null;
  readonly metric?: string | null;
  readonly value?: number | null;
  readonly unit?: string | null;
  readonly goal?: string | null;
  readonly version?: string | null;
}

export interface AppleSignature {
  readonly id?: string | null;
  readonly type?: string | null;
  readonly signature?: string | null;
  readonly weight?: number | null;
  readonly build?: string | null;
}

export interface BetaCrash {
  readonly build?: string | null;
  readonly count?: number | null;
}

export interface AppleDiagnostics {
  readonly metrics?: readonly AppleMetric[] | null;
  readonly signatures?: readonly AppleSignature[] | null;
  readonly betaCrashes?: readonly BetaCrash[] | null;
}

export interface TabHealth {
  readonly play?: ReadPart<PlayVitals>;
  readonly apple?: ReadPart<AppleDiagnostics>;
  readonly date?: string | null;
}

/** The `sample` of a "health.issue" answer. */
export interface IssueSample {
  readonly version?: string | null;
  readonly device?: string | null;
  readonly os?: string | null;
  readonly stack?: readonly string[] | null;
}

const play_issue = record({
  id: text,
  type: text,
  cause: text,
  location: text,
  reports: count,
  users: count,
  firstVersion: label,
  lastVersion: label,
  firstOs: label,
  lastOs: label,
  lastSeen: text,
  uri: text,
});

const play_vitals = record({
  crash: list(health_row),
  anr: list(health_row),
  devices: list(record({ model: text, crash: number, anr: number })),
  issues: list(play_issue),
  issuesError: text,
});

const apple_diagnostics = record({
  metrics: list(record({ category: text, metric: text, value: number, unit: text, goal: text, version: label })),
  signatures: list(record({ id: text, type: text, signature: text, weight: number, build: label })),
  betaCrashes: list(record({ build: label, count: count })),
});

export const read_health: Reader<TabHealth> = record({ play: part(play_vitals), apple: part(apple_diagnostics), date: text });

export const read_issue_sample: Reader<{ sample: IssueSample | null }> = record({
  sample: record({ version: label, device: text, os: label, stack: list(text) }),
});
