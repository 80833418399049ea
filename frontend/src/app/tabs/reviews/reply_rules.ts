// The rules a reply draft must pass before it is saved, approved and sent. The tool checks the
// draft again on its side; these only keep the buttons and warnings honest while the user types.
export interface DraftIssue {
  readonly level: "error" | "warn" | string;
  readonly msg: string;
}

export interface ReplyDraft {
  readonly file: string;
  readonly reply?: string | null;
  readonly issues?: readonly DraftIssue[] | null;
  readonly approved?: boolean | null;
  readonly sent?: string | null;
}

/** Google Play cuts replies at 350 characters; App Store Connect's limit leaves room for the tool's own footer. */
export const REPLY_LIMITS: Readonly<Record<"apple" | "play", number>> = { apple: 5970, play: 350 };
/** Above this the tool refuses the draft file itself, whatever the store. */
export const SAVE_LIMIT = 6000;

export function reply_limit(store: string): number {
  return store === "play" ? REPLY_LIMITS.play : REPLY_LIMITS.apple;
}

/** Stores count code points, so an emoji is one character, as the reviewer sees it. */
export function reply_length(text: string): number {
  return [...text.trim()].length;
}

// Store rules forbid rewards for ratings and asking for a rating change; each pattern is one way
// replies break that rule in practice.
const INCENTIVE_PATTERNS: readonly RegExp[] = [
  /\b(?:free|bonus|extra|gift|reward)\b[^.!?\r\n]{0,40}?\b(?:coins?|gems?|credits?|lives|items?)\b/i,
  /\b(?:change|update|raise|edit)\s+(?:your\s+)?(?:rating|review|stars?)\b/i,
  /\b(?:5|five)[ -]?stars?\b/i,
  /\b(?:rate|review)\s+us\b/i,
];

export function offers_incentive(text: string): boolean {
  return INCENTIVE_PATTERNS.some((pattern) => pattern.test(text));
}

export type ReplyWarning = "incentive" | "tooLong";

/** An incentive is the worse fault: a shorter reply would still be refused for it. */
export function reply_warning(text: string, store: string): ReplyWarning | null {
  if (offers_incentive(text)) return "incentive";
  return over_limit(text, store) ? "tooLong" : null;
}

const has_errors = (draft: ReplyDraft) => (draft.issues ?? []).some((issue) => issue.level === "error");

export interface ReplyButtons {
  unsaved: boolean;
  canSave: boolean;
  canApprove: boolean;
  canUnapprove: boolean;
  canSend: boolean;
  /** Errors of the saved draft block approval and sending. */
  errors: boolean;
}

/** Spaces around a reply are not saved, so they alone leave nothing to save. */
export function reply_unsaved(draft: ReplyDraft, text: string): boolean {
  return text.trim() !== (draft.reply ?? "").trim();
}

/**
 * Save, approve and send are separate steps: an edit must be saved before approval, and saving
 * removes the approval on the tool's side, so an edited approved draft cannot be sent as it was.
 */
export function reply_buttons(draft: ReplyDraft, text: string): ReplyButtons {
  const trimmed = text.trim();
  const saved = (draft.reply ?? "").trim();
  const unsaved = reply_unsaved(draft, text);
  const errors = has_errors(draft);
  const approved = draft.approved === true;
  return {
    unsaved,
    canSave: unsaved && trimmed !== "" && !trimmed.startsWith("-") && reply_length(trimmed) <= SAVE_LIMIT,
    canApprove: !approved && !unsaved && saved !== "" && !errors,
    canUnapprove: approved && !unsaved,
    canSend: approved && !unsaved && !errors,
    errors,
  };
}

export function over_limit(text: string, store: string): boolean {
  return reply_length(text) > reply_limit(store);
}
