// The health tab as a Markdown file: Google Play's vitals against Play's bad-behaviour thresholds
// and the App Store's metrics and diagnostic signatures.
import { PLAY_THRESHOLDS, type HealthRow } from "../lib/store_data/health";
import { compare_text, is_error_part, type ReadPart } from "../lib/store_data/read_part";
import { markdown_table, report_percent } from "./markdown";

export interface PlayHealth {
  readonly window?: { readonly start?: string; readonly end?: string } | null;
  readonly crash?: readonly HealthRow[] | null;
  readonly anr?: readonly HealthRow[] | null;
  readonly devices?: readonly { model?: string; crash?: number | null; users?: number | null }[] | null;
  readonly issues?:
    | readonly { type?: string; cause?: string; location?: string; reports?: number; users?: number; lastVersion?: string }[]
    | null;
}

export interface AppleHealth {
  readonly metrics?:
    | readonly { category?: string; metric?: string; version?: string; value?: number | null; unit?: string; goal?: string }[]
    | null;
  readonly signatures?: readonly { build?: string; type?: string; signature?: string; weight?: number | null }[] | null;
}

export interface HealthData {
  readonly date?: string;
  readonly play?: ReadPart<PlayHealth>;
  readonly apple?: ReadPart<AppleHealth>;
}

/** The newest whole-app row of a series; per-device rows say nothing about the app. */
function last_point(rows: readonly HealthRow[] | null | undefined): HealthRow | undefined {
  return [...(rows ?? [])]
    .filter((row) => typeof row.dims?.deviceModel !== "string")
    .sort((a, b) => compare_text(a.date, b.date))
    .at(-1);
}

function rate_row(label: string, row: HealthRow | undefined, metric: string, threshold: number) {
  return [label, report_percent(row?.values[metric]), report_percent(row?.values[`${metric}28dUserWeighted`]), report_percent(threshold)];
}

function play_section(play: PlayHealth): string[] {
  return [
    "## Google Play",
    "",
    `Window: ${play.window?.start ?? ""} to ${play.window?.end ?? ""}`,
    "",
    markdown_table(
      ["metric", "last day", "28 days (user-weighted)", "bad behavior threshold"],
      [
        rate_row("User-perceived crash rate", last_point(play.crash), "userPerceivedCrashRate", PLAY_THRESHOLDS.crashRate),
        rate_row("User-perceived ANR rate", last_point(play.anr), "userPerceivedAnrRate", PLAY_THRESHOLDS.anrRate),
      ],
    ),
    "### Worst devices",
    "",
    markdown_table(
      ["device", "crash rate", "users"],
      (play.devices ?? []).map((device) => [device.model, report_percent(device.crash), device.users]),
    ),
    "### Top issues",
    "",
    markdown_table(
      ["type", "cause", "where", "reports", "users", "last version"],
      (play.issues ?? []).map((issue) => [issue.type, issue.cause, issue.location, issue.reports, issue.users, issue.lastVersion]),
    ),
  ];
}

function apple_section(apple: AppleHealth): string[] {
  return [
    "## App Store",
    "",
    markdown_table(
      ["category", "metric", "version", "value", "goal"],
      (apple.metrics ?? []).map((metric) => [
        metric.category,
        metric.metric,
        metric.version,
        `${metric.value ?? ""} ${metric.unit ?? ""}`,
        metric.goal,
      ]),
    ),
    "### Diagnostic signatures",
    "",
    markdown_table(
      ["build", "type", "signature", "weight"],
      (apple.signatures ?? []).map((signature) => [signature.build, signature.type, signature.signature, report_percent(signature.weight, 0)]),
    ),
  ];
}

function section<T>(store: string, part: ReadPart<T>, write: (data: T) => string[]): string[] {
  if (part === null || part === undefined) return [];
  if (is_error_part(part)) return [`## ${store}`, "", `Not read: ${part.error}`, ""];
  return write(part);
}

export function health_report(name: string, data: HealthData): string {
  return [
    `# ${name}: health ${data.date ?? ""}`,
    "",
    ...section("Google Play", data.play, play_section),
    ...section("App Store", data.apple, apple_section),
  ].join("\n");
}
