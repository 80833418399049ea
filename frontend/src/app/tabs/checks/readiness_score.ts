// How ready the folder is to submit: the offline config check and the tool's store readiness
// answer, counted together.
import type { ValidateData, ValidateFinding } from "../../../exports/readiness_findings";
import { list, record, text, type Reader } from "../../../lib/answer_shape";
import { unnamed_check_texts } from "../../../lib/check_overlap";
import type { Tone } from "../../../lib/tone";
import type { FindingAction } from "./quick_fix";
import { finding_action } from "./scan_findings";

/** A finding of "validate", with the correction the tool offers for it. */
export interface ReadinessFinding extends ValidateFinding {
  readonly action?: FindingAction | null;
}

export interface ReadinessData extends ValidateData {
  readonly findings?: readonly ReadinessFinding[] | null;
}

export const read_readiness: Reader<ReadinessData> = record({
  findings: list(
    record({ level: text, msg: text, fix: text, code: text, store: text, url: text, guideline: text, action: finding_action }),
  ),
});

/** The folder's offline check as the portfolio status carries it. */
export interface OfflineCheck {
  errors?: readonly string[] | null;
  check?: { problems?: readonly string[] | null; warnings?: readonly string[] | null } | null;
}

export interface ReadinessScore {
  /** Offline errors and problems; here and in the warnings, those a readiness finding names are left to it. */
  offlineBlockers: string[];
  offlineWarnings: string[];
  blockerFindings: ReadinessFinding[];
  warnFindings: ReadinessFinding[];
  passedFindings: ReadinessFinding[];
  blockers: number;
  warnings: number;
  passed: number;
  total: number;
  tone: Tone;
  answered: boolean;
}

export function level_tone(level: string | null | undefined): Tone {
  if (level === "blocker") return "bad";
  return level === "warn" ? "warn" : "ok";
}

/** `status` is null before the portfolio's offline check; `validate` before the first answer. */
export function readiness_score(status: OfflineCheck | null, validate: ReadinessData | null): ReadinessScore {
  const findings = validate?.findings ?? [];
  const errors = unnamed_check_texts(status?.errors ?? [], validate, "blocker");
  const problems = unnamed_check_texts(status?.check?.problems ?? [], validate, "blocker");
  const offlineBlockers = [...errors, ...problems];
  const offlineWarnings = unnamed_check_texts(status?.check?.warnings ?? [], validate, "warn");
  const of_level = (level: string) => findings.filter((finding) => finding.level === level);
  const blockerFindings = of_level("blocker");
  const warnFindings = of_level("warn");
  const passedFindings = of_level("ok");
  const blockers = offlineBlockers.length + blockerFindings.length;
  const warnings = offlineWarnings.length + warnFindings.length;
  const answered = validate !== null;
  let tone: Tone = "neutral";
  if (blockers > 0) tone = "bad";
  else if (answered && status !== null) tone = warnings > 0 ? "warn" : "ok";
  return {
    offlineBlockers,
    offlineWarnings,
    blockerFindings,
    warnFindings,
    passedFindings,
    blockers,
    warnings,
    passed: passedFindings.length,
    total: findings.length + problems.length + offlineWarnings.length,
    tone,
    answered,
  };
}
