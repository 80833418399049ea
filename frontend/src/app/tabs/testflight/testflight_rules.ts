// TestFlight's status as the tab shows it: which builds testers can get, how each beta state reads,
// and the figures over groups and builds.
import { count, flag, label, record, record_with, text, unique_list, type Reader } from "../../../lib/answer_shape";
import type { PortfolioApp } from "../../../lib/portfolio_app";
import type { Tone } from "../../../lib/tone";
import { page_text_or } from "../../../texts/page_text";

export interface BetaGroup {
  readonly id: string;
  readonly name: string;
  readonly internal: boolean;
  readonly testers: number;
  readonly builds: number | "all";
  readonly publicLink: boolean;
}

export interface BetaBuild {
  readonly version?: string | null;
  readonly build?: number | string | null;
  readonly uploaded?: string | null;
  readonly processing?: string | null;
  readonly internal?: string | null;
  readonly external?: string | null;
}

export interface TestFlightStatus {
  readonly groups?: readonly BetaGroup[] | null;
  readonly builds?: readonly BetaBuild[] | null;
  readonly missingGroups?: readonly string[] | null;
}

const beta_group: Reader<BetaGroup> = (value) => {
  const group = record_with({ id: text, name: text, internal: flag, testers: count, builds: (raw: unknown) => (raw === "all" ? "all" : count(raw)), publicLink: flag }, ["id"])(value);
  if (group === null) return null;
  // Unknown counts read as none: a group is still worth listing by its name.
  return { id: group.id, name: group.name ?? group.id, internal: group.internal ?? false, testers: group.testers ?? 0, builds: group.builds ?? 0, publicLink: group.publicLink ?? false };
};

/** A build is named by its version and number; the rows and their editors are keyed by it. */
export const build_key = (build: BetaBuild): string => `${build.version ?? ""}:${build.build ?? ""}`;

export const read_testflight: Reader<TestFlightStatus> = record({
  groups: unique_list(beta_group, (group) => group.id),
  builds: unique_list(record({ version: label, build: label, uploaded: text, processing: text, internal: text, external: text }), build_key),
  missingGroups: unique_list(text, (name) => name),
});

/** A build testers can get now: processed, and not expired for internal testing. */
export function is_usable_build(build: BetaBuild): boolean {
  const number = build.build;
  const has_number = number !== null && number !== undefined && String(number).trim() !== "";
  return has_number && build.processing === "VALID" && !(build.internal ?? "").includes("EXPIRED");
}

// Checked in this order: an expired build is history, not a failure.
const TONE_WORDS: readonly [Tone, readonly string[]][] = [
  ["ok", ["IN_BETA_TESTING", "BETA_APPROVED", "READY_FOR_BETA_TESTING", "VALID"]],
  ["warn", ["WAITING", "IN_BETA_REVIEW", "PROCESSING", "READY_FOR_BETA_SUBMISSION"]],
  ["neutral", ["EXPIRED"]],
  ["bad", ["REJECTED", "FAILED", "INVALID", "MISSING_EXPORT_COMPLIANCE"]],
];

// Words count only between underscores or the ends: a plain substring test would find "VALID"
// inside "INVALID" and show a refused build as fine.
const holds_word = (state: string, word: string) => `_${state}_`.includes(`_${word}_`);

export function beta_state_tone(state: string | null | undefined): Tone {
  const text = (state ?? "").toUpperCase();
  return TONE_WORDS.find(([, words]) => words.some((word) => holds_word(text, word)))?.[0] ?? "neutral";
}

export function beta_state_text(state: string | null | undefined): string {
  return state ? page_text_or(`tf.state.${state}`, state.toLowerCase().replace(/_/g, " ")) : "–";
}

export interface TestFlightFigures {
  testers: number;
  groups: number;
  internal: number;
  external: number;
  builds: number;
  usable: number;
}

export function testflight_figures(status: TestFlightStatus): TestFlightFigures {
  const groups = status.groups ?? [];
  const builds = status.builds ?? [];
  const internal = groups.filter((group) => group.internal).length;
  return {
    testers: groups.reduce((sum, group) => sum + (Number.isFinite(group.testers) ? group.testers : 0), 0),
    groups: groups.length,
    internal,
    external: groups.length - internal,
    builds: builds.length,
    usable: builds.filter(is_usable_build).length,
  };
}

export const WHAT_TO_TEST_LIMIT = 4000;

/** The tool reads a leading "-" as an option, and App Store Connect refuses longer texts. */
export function can_set_what_to_test(text: string): boolean {
  const trimmed = text.trim();
  return trimmed !== "" && !trimmed.startsWith("-") && [...trimmed].length <= WHAT_TO_TEST_LIMIT;
}

interface AppSides {
  readonly project: unknown;
  readonly ios: unknown;
}

/**
 * Whether the app has an App Store side TestFlight can speak for. The portfolio's read of the
 * folder's config decides once it is known; before that, a folder may still have one.
 */
export function on_app_store(app: AppSides, status: PortfolioApp | undefined): boolean {
  const platforms = status?.app?.platforms;
  if (platforms) return Boolean(platforms.ios);
  return status !== undefined || app.project !== null || app.ios !== null;
}
