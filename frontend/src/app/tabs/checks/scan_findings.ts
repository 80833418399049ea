// The scan's findings as the scan card lists them: each with an identity that survives a new scan,
// the open ones by severity, the accepted ones apart.
import { as_is, count, flag, list, record, text, type Reader } from "../../../lib/answer_shape";
import type { Tone } from "../../../lib/tone";
import { quick_fix, type FindingAction, type QuickFix } from "./quick_fix";
import { skill_name } from "./skill_guides";

export interface Evidence {
  file?: string | null;
  line?: number | null;
  text?: string | null;
}

export interface ScanFinding {
  rule?: string | null;
  guideline?: string | null;
  store?: string | null;
  title?: string | null;
  fix?: string | null;
  skill?: string | null;
  severity?: string | null;
  /** The owner's reason when the risk is accepted. */
  accepted?: string | null;
  evidence?: readonly Evidence[] | null;
  url?: string | null;
  action?: FindingAction | null;
  aiFix?: boolean | null;
}

export interface ScanData {
  findings?: readonly ScanFinding[] | null;
  sdks?: readonly { name?: string | null }[] | null;
  declarations?: { items?: readonly { status?: string | null }[] | null; changed?: boolean | null } | null;
}

export interface ListedFinding {
  id: string;
  finding: ScanFinding;
  quickFix: QuickFix | null;
  accepted: boolean;
  /** False for a finding kept on screen for its assistant panel after a scan stopped reporting it. */
  reported: boolean;
}

export const SEVERITIES = ["blocker", "high", "medium", "low"] as const;
export type Severity = (typeof SEVERITIES)[number];

export function severity_of(finding: ScanFinding): Severity {
  return (SEVERITIES as readonly unknown[]).includes(finding.severity) ? (finding.severity as Severity) : "low";
}

export function severity_tone(severity: Severity): Tone {
  if (severity === "blocker" || severity === "high") return "bad";
  return severity === "medium" ? "warn" : "info";
}

export const is_accepted = (finding: ScanFinding): boolean => Boolean(finding.accepted?.trim());

const identity = (finding: ScanFinding): string => JSON.stringify([finding.store ?? "", finding.rule ?? "", finding.title ?? ""]);

/** The id of the n-th finding (from 0) with the same store, rule and title. */
export const finding_id = (finding: ScanFinding, n = 0): string => `${identity(finding)}#${n}`;

/** Store, rule and title; the n-th finding with the same three gets n behind them. */
export function finding_ids(findings: readonly ScanFinding[]): string[] {
  const seen = new Map<string, number>();
  return findings.map((finding) => {
    const base = identity(finding);
    const n = seen.get(base) ?? 0;
    seen.set(base, n + 1);
    return finding_id(finding, n);
  });
}

export interface FindingList {
  open: ListedFinding[];
  accepted: ListedFinding[];
}

/**
 * `kept` holds findings that must stay listed (an open assistant panel) even when the scan no
 * longer reports them; they sort in among the open ones by their severity.
 */
export function list_findings(findings: readonly ScanFinding[], kept: ReadonlyMap<string, ScanFinding> = new Map()): FindingList {
  const ids = finding_ids(findings);
  const listed: ListedFinding[] = findings.map((finding, n) => ({
    id: ids[n] ?? String(n),
    finding,
    quickFix: quick_fix(finding.action),
    accepted: is_accepted(finding),
    reported: true,
  }));
  const reported = new Set(ids);
  for (const [id, finding] of kept) {
    if (!reported.has(id)) listed.push({ id, finding, quickFix: quick_fix(finding.action), accepted: false, reported: false });
  }
  const rank = (entry: ListedFinding) => SEVERITIES.indexOf(severity_of(entry.finding));
  return {
    // A stable sort keeps the scan's own order within one severity.
    open: listed.filter((entry) => !entry.accepted).sort((a, b) => rank(a) - rank(b)),
    accepted: listed.filter((entry) => entry.accepted),
  };
}

/** Whether the finding gets the assistant's panel: open, fixable by it, and without a quick fix. */
export const offers_ai_fix = (entry: ListedFinding): boolean => !entry.accepted && entry.finding.aiFix === true && entry.quickFix === null;

/**
 * The finding as the assistant commands read it: every text present, the skill by its bare name
 * (the host takes only letters, digits, "-" and "_" there), five evidence lines at most.
 */
export function assistant_finding(finding: ScanFinding) {
  return {
    rule: finding.rule ?? "",
    guideline: finding.guideline ?? "",
    store: finding.store ?? "",
    title: finding.title ?? "",
    fix: finding.fix ?? "",
    skill: skill_name(finding.skill),
    evidence: (finding.evidence ?? []).slice(0, 5).map(({ file, line, text }) => ({
      file: file ?? "",
      line: line ?? 0,
      ...(text ? { text } : {}),
    })),
  };
}

/** "file:line", as the card and the menu name an evidence place. */
export const evidence_place = (evidence: Evidence): string => `${evidence.file ?? ""}:${evidence.line ?? 0}`;

export function evidence_copy_text(evidence: readonly Evidence[] | null | undefined): string {
  return (evidence ?? []).map((entry) => (entry.text ? `${evidence_place(entry)} ${entry.text}` : evidence_place(entry))).join("\n");
}

/** Declaration items that only the owner can answer. */
export const open_declarations = (scan: ScanData): number => (scan.declarations?.items ?? []).filter((item) => item.status === "ask").length;

export const finding_action = record({ method: as_is, args: as_is });

export const read_scan_finding: Reader<ScanFinding> = record({
  rule: text,
  guideline: text,
  store: text,
  title: text,
  fix: text,
  skill: text,
  severity: text,
  accepted: text,
  evidence: list(record({ file: text, line: count, text })),
  url: text,
  action: finding_action,
  aiFix: flag,
});

export const read_scan: Reader<ScanData> = record({
  findings: list(read_scan_finding),
  sdks: list(record({ name: text })),
  declarations: record({ items: list(record({ status: text })), changed: flag }),
});
