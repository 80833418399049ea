// The checks tab as a Markdown file meant to be shared: a verdict per store, every open finding with
// its fix and console link, and the questions only the owner can answer; private texts hidden.
import { time_text } from "../lib/time_text";
import { markdown_cell, markdown_row } from "./markdown";
import { hide_private, safe_link } from "./privacy_filter";
import {
  owner_questions,
  readiness_findings,
  type ConfigCheck,
  type FindingLevel,
  type FindingStore,
  type ReadinessFinding,
  type ValidateData,
} from "./readiness_findings";

export interface ReadinessContext {
  /** The app's offline config check; none when the folder was not checked. */
  check?: ConfigCheck | null;
  /** The program's version. */
  version?: string | null;
}

const STORES: readonly { store: FindingStore; name: string }[] = [
  { store: "apple", name: "App Store" },
  { store: "play", name: "Google Play" },
  { store: "both", name: "Both stores" },
];

const LEVEL_NAMES: Readonly<Record<FindingLevel, string>> = { blocker: "Blocker", warn: "Warning", info: "Note", ok: "OK" };

const store_name = (store: FindingStore) => STORES.find((entry) => entry.store === store)?.name ?? "";

function verdict(store: FindingStore, blockers: number): string {
  if (blockers === 1) return "1 blocker";
  if (blockers > 1) return `${blockers} blockers`;
  return store === "both" ? "No shared blockers" : "Ready to submit";
}

function summary_lines(findings: readonly ReadinessFinding[]): string[] {
  const shown = STORES.filter(({ store }) => store !== "both" || findings.some((finding) => finding.store === "both"));
  return [
    "| store | verdict | blockers | warnings | passed |",
    "|---|---|---|---|---|",
    ...shown.map(({ store, name }) => {
      const count = (level: FindingLevel) => findings.filter((finding) => finding.store === store && finding.level === level).length;
      return markdown_row([name, verdict(store, count("blocker")), String(count("blocker")), String(count("warn")), String(count("ok"))]);
    }),
  ];
}

function finding_row(finding: ReadinessFinding): string {
  const link = safe_link(finding.url);
  return markdown_row(
    [
      LEVEL_NAMES[finding.level],
      finding.rule,
      hide_private(finding.guideline),
      hide_private(finding.title),
      finding.evidence.map(hide_private).join(", "),
      hide_private(finding.fix),
      link ? `[open](${link})` : "",
    ].map(markdown_cell),
  );
}

function store_sections(findings: readonly ReadinessFinding[]): string[] {
  return STORES.flatMap(({ store, name }) => {
    const open = findings.filter((finding) => finding.store === store && finding.level !== "ok");
    if (open.length === 0) return [];
    return [
      `## ${name}`,
      "",
      "| level | rule | guideline | finding | evidence | fix | console |",
      "|---|---|---|---|---|---|---|",
      ...open.map(finding_row),
      "",
    ];
  });
}

function question_lines(findings: readonly ReadinessFinding[]): string[] {
  const questions = owner_questions(findings);
  if (questions.length === 0) return ["None open."];
  return questions.map(({ store, text, url }) => {
    const link = safe_link(url);
    return `- [ ] **${store_name(store)}:** ${hide_private(text)}${link ? ` ([open](${link}))` : ""}`;
  });
}


/**
 * `at` is the time of the "validate" read; `now` stands in when the read has none.
 * The scan is not part of this report, so it always reads as skipped.
 */
export function readiness_report(
  name: string,
  validate: ValidateData | null | undefined,
  at: string | null | undefined,
  context: ReadinessContext,
  now: number,
): string {
  const findings = readiness_findings(validate, context.check);
  const check_ran = context.check !== null && context.check !== undefined;
  return [
    `# ${hide_private(name)}: store readiness`,
    "",
    ...summary_lines(findings),
    "",
    `scan: skipped · check: ${check_ran ? "ran" : "skipped"} · validate: ran`,
    "",
    ...store_sections(findings),
    "## Questions only you can answer",
    "",
    ...question_lines(findings),
    "",
    `ferroquill ${context.version || "desktop"} · ${at || time_text(now)}`,
    "",
  ].join("\n");
}
