// The store-key forms' field rules, shared by the accounts screen and the welcome guide. The
// host picks the key file itself; the page only has to send ids in the form the stores issue them.
import type { StudioColor } from "../../host/host_records";

export const STUDIO_NAME_MAX = 48;
export const ACCOUNT_LABEL_MAX = 60;
export const KEY_ID_LENGTH = 10;
export const ISSUER_ID_LENGTH = 36;

export const STUDIO_COLORS: readonly StudioColor[] = ["indigo", "violet", "rose", "amber", "emerald", "teal", "sky", "slate"];
export const DEFAULT_STUDIO_COLOR: StudioColor = "indigo";

/** App Store Connect issues key ids in capitals; what the user types is shown and sent that way. */
export function key_id_input(typed: string): string {
  return typed.toUpperCase().slice(0, KEY_ID_LENGTH);
}

export interface AppleKeyFields {
  label: string;
  keyId: string;
  issuerId: string;
}

/** The .p8 file is only asked for once the ids beside it can be right. */
export function apple_key_ready({ label, keyId, issuerId }: AppleKeyFields): boolean {
  return label.trim() !== "" && keyId.length === KEY_ID_LENGTH && issuerId.length === ISSUER_ID_LENGTH;
}

const DEVELOPER_ID = /^\d{1,25}$/;

/** Blank clears the id; anything else must be the digits of a Play Console address. */
export function developer_id_valid(typed: string): boolean {
  const trimmed = typed.trim();
  return trimmed === "" || DEVELOPER_ID.test(trimmed);
}

/**
 * What to send after an account's edit: undefined when the trimmed id equals the saved one (no
 * call), else the new id, null for a cleared one.
 */
export function developer_id_change(saved: string | null, typed: string): string | null | undefined {
  const trimmed = typed.trim();
  if (trimmed === (saved ?? "").trim()) return undefined;
  return trimmed === "" ? null : trimmed;
}
