// Google Play's Data safety codes and purposes as a person reads them.

const without_prefix = (text: string, prefix: string): string => (text.startsWith(prefix) ? text.slice(prefix.length) : text);

const UPPER_WORDS: Readonly<Record<string, string>> = { id: "ID", sms: "SMS" };

/**
 * "PSL_USER_ID" reads "User ID", "PSL_SMS_HISTORY" "SMS history"; an account creation code also
 * drops its "ACM_" ("PSL_ACM_USER_ID_PASSWORD" reads "User ID password").
 */
export function play_code_label(code: string, account_creation = false): string {
  const code_rest = without_prefix(code, "PSL_");
  const rest = account_creation ? without_prefix(code_rest, "ACM_") : code_rest;
  const words = rest
    .toLowerCase()
    .split("_")
    .filter((word) => word !== "")
    .map((word) => UPPER_WORDS[word] ?? word);
  const text = words.join(" ");
  return text.charAt(0).toUpperCase() + text.slice(1);
}

const PURPOSES: ReadonlySet<string> = new Set(["functionality", "analytics", "communications", "fraud", "advertising", "personalization", "account"]);

/** The text key of a purpose; one the page does not know reads as app functionality. */
export function purpose_key(purpose: string): string {
  return `ds.${PURPOSES.has(purpose) ? purpose : "functionality"}`;
}

/** Without accounts there is nothing to delete apart from an account, so Play does not ask. */
export function asks_partial_deletion(account_creation: readonly string[] | null | undefined): boolean {
  return !(account_creation ?? []).includes("PSL_ACM_NONE");
}

const CHANGE_PREFIX = "PSL_DATA_USAGE_RESPONSES:";

export interface UploadChangeParts {
  readonly question?: string | null | undefined;
  readonly response?: string | null | undefined;
  readonly from?: string | null | undefined;
  readonly to?: string | null | undefined;
}

/** One answer changed since the last upload: "question · response: old → new", "∅" for no answer. */
export function upload_change_line(change: UploadChangeParts): string {
  const question = without_prefix(change.question ?? "", CHANGE_PREFIX);
  const what = change.response ? `${question} · ${change.response}` : question;
  return `${what}: ${change.from || "∅"} → ${change.to || "∅"}`;
}
