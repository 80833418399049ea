// The folder's config check and the store readiness report look at some of the same things: an
// answer missing from the config is a problem of the one and a blocker of the other. Wherever the
// two are counted or listed together, such a finding is one, shown as the readiness finding, which
// also says the store, the fix and what can be done about it.

/** A readiness finding, as far as telling what it is about goes. */
export interface ReadinessMention {
  readonly level?: string | null;
  readonly msg?: string | null;
  readonly fix?: string | null;
}

export interface ReadinessFindings {
  readonly findings?: readonly ReadinessMention[] | null;
}

/** The config check's texts of one weight, and the readiness level of the same weight. */
export type CheckWeight = "blocker" | "warn";

// "apple.usesNonExemptEncryption is not set": a config key in front; "ferroquill.config.ts: ..." names
// a file, which many findings mention, not one answer.
const CONFIG_KEY = /^([A-Za-z][\w-]*(?:\.[\w-]+)+)(?=\s|:|$)/;
const FILE_NAME = /\.(?:ts|js|mjs|json|md|txt|ya?ml|plist|xml|csv|png|jpe?g)$/i;
// "store/appstore.md [tr]: description is empty": the file, its language and the field.
const FILE_FIELD = /^(\S+\.\w+ \[[^\]]+\]): (\w+)/;

/** What a config check text is about, as a readiness finding would name it; null when it names nothing. */
export function check_subject(text: string): string | null {
  const trimmed = text.trim();
  const file = FILE_FIELD.exec(trimmed);
  if (file) return `${file[1]} ${file[2]}`;
  const key = CONFIG_KEY.exec(trimmed);
  return key && !FILE_NAME.test(key[1]!) ? key[1]! : null;
}

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// The subject as a whole name: "apple.name" is not named by "apple.nameAlt" or "apple.name.en".
function names(text: string | null | undefined, subject: string): boolean {
  return !!text && new RegExp(`(?:^|[^\\w.])${escape(subject)}(?![\\w-]|\\.[\\w-])`).test(text);
}

function named_by(text: string, findings: readonly ReadinessMention[]): boolean {
  const subject = check_subject(text);
  return subject !== null && findings.some((finding) => names(finding.fix, subject) || names(finding.msg, subject));
}

/** The config check's texts that no readiness finding of the same weight names already. */
export function unnamed_check_texts(
  texts: readonly string[],
  readiness: ReadinessFindings | null | undefined,
  weight: CheckWeight,
): string[] {
  const findings = (readiness?.findings ?? []).filter((finding) => finding?.level === weight);
  return texts.filter((text) => !named_by(text, findings));
}

/** Blockers of the config check and the readiness report together, each finding once. */
export function check_blocker_count(checkBlockers: readonly string[], readiness: ReadinessFindings | null | undefined): number {
  const findings = (readiness?.findings ?? []).filter((finding) => finding?.level === "blocker");
  return unnamed_check_texts(checkBlockers, readiness, "blocker").length + findings.length;
}
