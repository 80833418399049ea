// The badge of an account's key, from its last check.
import type { AccountCheckStatus } from "../../host/host_records";
import type { AccountHealth } from "../../data/data_state";
import type { Tone } from "../../lib/tone";

export interface KeyState {
  /** Text key of the badge. */
  text: string;
  tone: Tone;
  /** Why, as the badge's tooltip. */
  title?: string;
}

const BY_STATUS: Readonly<Record<AccountCheckStatus, Omit<KeyState, "title">>> = {
  ok: { text: "acct.ok", tone: "ok" },
  "no-apps": { text: "acct.noApps", tone: "warn" },
  permission: { text: "acct.permission", tone: "warn" },
  revoked: { text: "acct.revoked", tone: "bad" },
  "api-disabled": { text: "acct.apiDisabled", tone: "warn" },
  error: { text: "acct.error", tone: "bad" },
};

const has_status = (status: unknown): status is AccountCheckStatus =>
  typeof status === "string" && Object.hasOwn(BY_STATUS, status);

/**
 * The key's state, or null for a status this page does not know: a newer tool may add one, and
 * guessing its tone would tell the user something the tool did not say.
 */
export function key_state(health: AccountHealth | undefined): KeyState | null {
  if (health === undefined) return { text: "acct.notTested", tone: "neutral" };
  if ("error" in health) return { text: "acct.error", tone: "bad", title: health.error };
  const { status, message, error } = health.check;
  if (status === undefined || status === null) {
    const why = message || error;
    return why ? { text: "acct.error", tone: "bad", title: why } : { text: "acct.error", tone: "bad" };
  }
  if (!has_status(status)) return null;
  return message ? { ...BY_STATUS[status], title: message } : { ...BY_STATUS[status] };
}

/** Whether the last check says the key works; no check yet is neither working nor failing. */
export function key_works(health: AccountHealth | undefined): boolean | null {
  if (health === undefined) return null;
  return !("error" in health) && health.check.status === "ok";
}
