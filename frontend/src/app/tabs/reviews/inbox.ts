// The inbox: each review's state beside its draft, which review is selected, and what the
// inbox's keys do.
import type { KeyPress } from "../../../shell/shortcuts";
import { reply_file_name, type Review } from "../../../lib/store_data/reviews";
import type { ReplyDraft } from "./reply_rules";

export interface StoreReview extends Review {
  readonly where?: string | null;
  readonly appVersion?: string | null;
  readonly reply?: { readonly text: string; readonly date?: string | null } | null;
}

export type ReviewState = "answered" | "approved" | "drafted" | "unanswered";

const base_name = (path: string) => path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);

export function draft_of(review: StoreReview, drafts: readonly ReplyDraft[]): ReplyDraft | null {
  const file = reply_file_name(review);
  return drafts.find((draft) => base_name(draft.file) === file) ?? null;
}

export function review_state(review: StoreReview, draft: ReplyDraft | null): ReviewState {
  if (review.reply) return "answered";
  if (draft?.approved) return "approved";
  return draft ? "drafted" : "unanswered";
}

export interface ReviewRef {
  readonly store: string;
  readonly id: string;
}

const same = (review: StoreReview, ref: ReviewRef | null) => ref !== null && review.store === ref.store && review.id === ref.id;

/** The chosen review while the filter shows it; else the first one waiting for its draft to be finished; else the first. */
export function selected_review(
  shown: readonly StoreReview[],
  chosen: ReviewRef | null,
  drafts: readonly ReplyDraft[],
): StoreReview | null {
  return (
    shown.find((review) => same(review, chosen)) ??
    shown.find((review) => !review.reply && draft_of(review, drafts) !== null) ??
    shown[0] ??
    null
  );
}

/** The neighbour in the shown list; the ends hold. */
export function step_review(shown: readonly StoreReview[], current: StoreReview | null, delta: 1 | -1): StoreReview | null {
  if (current === null) return shown[0] ?? null;
  const index = shown.findIndex((review) => same(review, current));
  const next = Math.min(Math.max(index + delta, 0), shown.length - 1);
  return shown[next] ?? current;
}

export function review_copy_text(review: StoreReview): string {
  return [review.title?.trim(), review.body].filter((part) => part).join("\n\n");
}

export type InboxKey = "next" | "previous" | "copy" | "open" | "reply";

const INBOX_KEYS: Readonly<Record<string, InboxKey>> = { j: "next", k: "previous", c: "copy", o: "open", r: "reply" };

export interface InboxKeyState {
  inField: boolean;
  menuOrDialogOpen: boolean;
  selected: boolean;
}

/** Plain letters only: with a modifier the press belongs to the page, the browser or the system. */
export function inbox_key(press: KeyPress, state: InboxKeyState): InboxKey | null {
  if (press.ctrlKey || press.metaKey || press.altKey) return null;
  if (state.inField || state.menuOrDialogOpen || !state.selected) return null;
  return INBOX_KEYS[press.key.toLowerCase()] ?? null;
}

/** The shown reviews; all of them when the filter leaves none, so the file is never empty by accident. */
export function reviews_to_export<R>(all: readonly R[], shown: readonly R[]): readonly R[] {
  return shown.length > 0 ? shown : all;
}
