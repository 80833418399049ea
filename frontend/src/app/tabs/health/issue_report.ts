// An issue as Markdown for an AI agent: what failed, how often, where, the likely cause when the
// pattern is known, and the top of a sample stack.
import type { IssueSample } from "./health_data";
import type { IssueView, ValueRange } from "./issue_view";
import type { CrashHint } from "./known_crash";

const STORE_NAMES = { play: "Google Play", apple: "App Store" } as const;
const FRAMES_IN_REPORT = 15;
const FENCE = "```";

function both_ends(range: ValueRange | null): string | null {
  return range === null ? null : `${range.first ?? "?"} to ${range.last ?? "?"}`;
}

function reports_line(issue: IssueView): string | null {
  if (issue.reports === null) return null;
  return `- Reports: ${issue.reports}${issue.users === null ? "" : `, users: ${issue.users}`}`;
}

function fact_lines(issue: IssueView, hint: CrashHint | null): string[] {
  const versions = both_ends(issue.versions);
  const os = both_ends(issue.os);
  const lines = [
    issue.where !== null && issue.where !== issue.title ? `- Location: ${issue.where}` : null,
    reports_line(issue),
    issue.weight === null ? null : `- Share of reports: ${Math.round(issue.weight * 1000) / 10} %`,
    versions === null ? null : `- versionCode: ${versions}`,
    issue.build === null ? null : `- Build: ${issue.build}`,
    os === null ? null : `- Android API: ${os}`,
    issue.lastSeen === null ? null : `- Last report: ${issue.lastSeen}`,
    hint === null ? null : `- Likely cause: ${hint.cause}`,
    hint === null ? null : `- Suggested fix: ${hint.fix}`,
  ];
  return lines.filter((line): line is string => line !== null);
}

function sample_lines(sample: IssueSample): string[] {
  const known = [sample.version ? `version ${sample.version}` : null, sample.device || null, sample.os || null].filter(
    (part): part is string => part !== null,
  );
  const stack = sample.stack ?? [];
  const more = stack.length - FRAMES_IN_REPORT;
  return [
    "",
    `Sample report${known.length > 0 ? ` (${known.join(", ")})` : ""}, top frames:`,
    "",
    FENCE,
    ...stack.slice(0, FRAMES_IN_REPORT),
    ...(more > 0 ? [`... ${more} more frames`] : []),
    FENCE,
  ];
}

export function issue_report(app: string, issue: IssueView, hint: CrashHint | null, sample: IssueSample | null): string {
  const lines = [
    `## ${STORE_NAMES[issue.store]} ${issue.kind}: ${issue.title}`,
    "",
    `- App: ${app}`,
    ...fact_lines(issue, hint),
    ...(sample ? sample_lines(sample) : []),
    ...(issue.url ? ["", `Console: ${issue.url}`] : []),
  ];
  return `${lines.join("\n")}\n`;
}
