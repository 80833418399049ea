// The findings of a readiness report: the folder's offline config check and the tool's "validate"
// answer, merged into one list per store in the order to fix them.

export type FindingStore = "apple" | "play" | "both";
export type FindingLevel = "blocker" | "warn" | "info" | "ok";

export interface ReadinessFinding {
  store: FindingStore;
  level: FindingLevel;
  source: "check" | "validate";
  rule: string;
  guideline: string;
  title: string;
  evidence: string[];
  fix: string;
  url: string;
}

/** The app's offline config check, as the portfolio read gives it. */
export interface ConfigCheck {
  readonly problems?: readonly string[] | null;
  readonly warnings?: readonly string[] | null;
  readonly hints?: readonly string[] | null;
  readonly items?: readonly { what?: string; detail?: string }[] | null;
}

export interface ValidateFinding {
  readonly level?: string | null;
  readonly msg?: string | null;
  readonly fix?: string | null;
  readonly code?: string | null;
  readonly store?: string | null;
  readonly url?: string | null;
  readonly guideline?: string | null;
}

export interface ValidateData {
  readonly findings?: readonly ValidateFinding[] | null;
}

const LEVEL_ORDER: readonly FindingLevel[] = ["blocker", "warn", "info", "ok"];
const STORE_ORDER: readonly FindingStore[] = ["apple", "play", "both"];

const PLAY_PREFIXES = ["play", "google play", "android"];
const APPLE_PREFIXES = ["apple", "app store", "appstore", "ios", "testflight"];

/** The store a config check text is about, told by how it begins. */
export function check_text_store(text: string): FindingStore {
  const start = text.trimStart().toLowerCase();
  if (PLAY_PREFIXES.some((prefix) => start.startsWith(prefix))) return "play";
  if (APPLE_PREFIXES.some((prefix) => start.startsWith(prefix))) return "apple";
  return "both";
}

function check_finding(level: FindingLevel, title: string): ReadinessFinding {
  return { store: check_text_store(title), level, source: "check", rule: "check", guideline: "", title, evidence: [], fix: "", url: "" };
}

function check_findings(check: ConfigCheck): ReadinessFinding[] {
  return [
    ...(check.problems ?? []).map((text) => check_finding("blocker", text)),
    ...(check.warnings ?? []).map((text) => check_finding("warn", text)),
    ...(check.hints ?? []).map((text) => check_finding("info", text)),
    ...(check.items ?? []).map((item) => check_finding("ok", `${item.what ?? ""}: ${item.detail ?? ""}`)),
  ];
}

// "… (store/appstore.md:12)" at the end of a message points at the file and line to change.
const EVIDENCE_AT_END = /\(([^()\s]+:\d+)\)\s*$/;

function finding_level(level: string | null | undefined): FindingLevel {
  return LEVEL_ORDER.find((known) => known === level) ?? "info";
}

function finding_store(store: string | null | undefined): FindingStore {
  return store === "apple" || store === "play" ? store : "both";
}

function validate_finding(finding: ValidateFinding): ReadinessFinding {
  const title = finding.msg ?? "";
  const evidence = EVIDENCE_AT_END.exec(title)?.[1];
  return {
    store: finding_store(finding.store),
    level: finding_level(finding.level),
    source: "validate",
    rule: finding.code ?? "",
    guideline: finding.guideline ?? "",
    title,
    evidence: evidence ? [evidence] : [],
    fix: finding.fix ?? "",
    url: finding.url ?? "",
  };
}

// The same finding reported for each store, or by both sources, is one thing to fix.
function merged(findings: readonly ReadinessFinding[]): ReadinessFinding[] {
  const kept: ReadinessFinding[] = [];
  for (const finding of findings) {
    const earlier = kept.find((other) => other.level === finding.level && other.title === finding.title);
    if (!earlier) {
      kept.push({ ...finding, evidence: [...finding.evidence] });
      continue;
    }
    if (earlier.store !== finding.store) earlier.store = "both";
    if (!earlier.url) earlier.url = finding.url;
    if (!earlier.fix) earlier.fix = finding.fix;
  }
  return kept;
}

const rank = <T>(order: readonly T[], value: T) => order.indexOf(value);

export function readiness_findings(validate: ValidateData | null | undefined, check: ConfigCheck | null | undefined): ReadinessFinding[] {
  const all = [...check_findings(check ?? {}), ...(validate?.findings ?? []).map(validate_finding)];
  return merged(all).sort(
    (a, b) => rank(LEVEL_ORDER, a.level) - rank(LEVEL_ORDER, b.level) || rank(STORE_ORDER, a.store) - rank(STORE_ORDER, b.store),
  );
}

const OWNER_QUESTION = /ask the owner|still to answer|still holds template answers|answer is not in the config|answers are not in the config/i;

export interface OwnerQuestion {
  store: FindingStore;
  text: string;
  url: string;
}

/** The open findings that only the app's owner can settle, once per text. */
export function owner_questions(findings: readonly ReadinessFinding[]): OwnerQuestion[] {
  const seen = new Set<string>();
  return findings.flatMap((finding) => {
    if (finding.level === "ok" || !OWNER_QUESTION.test(finding.title) || seen.has(finding.title)) return [];
    seen.add(finding.title);
    return [{ store: finding.store, text: finding.title, url: finding.url }];
  });
}
