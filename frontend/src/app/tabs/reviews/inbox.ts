// The inbox: each review's state beside its draft, which review is selected, and what the
// inbox's keys do.
import { as_is, flag, label, list, number, record, record_with, text, type Reader } from "../../../lib/answer_shape";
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

// Every card looks up its draft: one index per drafts answer keeps thousands of them from costing
// reviews times drafts.
const draft_indexes = new WeakMap<readonly ReplyDraft[], Map<string, ReplyDraft>>();

function draft_index(drafts: readonly ReplyDraft[]): Map<string, ReplyDraft> {
  let index = draft_indexes.get(drafts);
  if (!index) {
    index = new Map();
    for (const draft of drafts) {
      const file = base_name(draft.file);
      if (!index.has(file)) index.set(file, draft);
    }
    draft_indexes.set(drafts, index);
  }
  return index;
}

export function draft_of(review: StoreReview, drafts: readonly ReplyDraft[]): ReplyDraft | null {
  return draft_index(drafts).get(reply_file_name(review)) ?? null;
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

const ref_key = (ref: ReviewRef) => `${ref.store}\0${ref.id}`;

// Every key press looks up where the selected review stands: one index per shown list keeps a press
// as cheap in an inbox of thousands as in one of ten.
const positions = new WeakMap<readonly StoreReview[], Map<string, number>>();

/** Where the review stands in the shown list (its first place), or -1. */
export function review_position(shown: readonly StoreReview[], ref: ReviewRef | null): number {
  if (ref === null) return -1;
  let index = positions.get(shown);
  if (!index) {
    index = new Map();
    for (const [at, review] of shown.entries()) {
      const key = ref_key(review);
      if (!index.has(key)) index.set(key, at);
    }
    positions.set(shown, index);
  }
  return index.get(ref_key(ref)) ?? -1;
}

// Every render of the tab asks which review is selected, and until one is chosen finding the first
// that waits for its draft reads every review's draft name: found once per shown list and drafts.
const first_drafted = new WeakMap<readonly StoreReview[], WeakMap<readonly ReplyDraft[], StoreReview | null>>();

function waiting_for_draft(shown: readonly StoreReview[], drafts: readonly ReplyDraft[]): StoreReview | null {
  if (drafts.length === 0) return null;
  let by_drafts = first_drafted.get(shown);
  if (!by_drafts) {
    by_drafts = new WeakMap();
    first_drafted.set(shown, by_drafts);
  }
  let found = by_drafts.get(drafts);
  if (found === undefined) {
    found = shown.find((review) => !review.reply && draft_of(review, drafts) !== null) ?? null;
    by_drafts.set(drafts, found);
  }
  return found;
}

/** The chosen review while the filter shows it; else the first one waiting for its draft to be finished; else the first. */
export function selected_review(
  shown: readonly StoreReview[],
  chosen: ReviewRef | null,
  drafts: readonly ReplyDraft[],
): StoreReview | null {
  return shown[review_position(shown, chosen)] ?? waiting_for_draft(shown, drafts) ?? shown[0] ?? null;
}

/** The neighbour in the shown list; the ends hold. */
export function step_review(shown: readonly StoreReview[], current: StoreReview | null, delta: 1 | -1): StoreReview | null {
  if (current === null) return shown[0] ?? null;
  const index = review_position(shown, current);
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

// A rating outside one to five stars is damage: it shows no stars and counts in no average.
const star_rating = (value: unknown) => {
  const rating = number(value);
  return rating !== null && rating >= 1 && rating <= 5 ? rating : 0;
};

const review_members = record_with(
  { store: text, id: label, rating: as_is, title: text, body: text, date: text, reply: record({ text: text, date: text }), where: text, appVersion: label },
  ["store", "id"],
);

const store_review: Reader<StoreReview> = (value) => {
  const review = review_members(value);
  if (review === null) return null;
  const reply = review.reply === null ? null : { text: review.reply.text ?? "", date: review.reply.date };
  return { ...review, store: review.store, id: review.id, rating: star_rating(review.rating), body: review.body ?? "", date: review.date ?? "", reply };
};

export const read_reviews: Reader<StoreReview[]> = list(store_review);

/**
 * Of the reviews the inbox keeps, whether each is answered: all the app screen's next step counts,
 * without reading thousands of review texts the tab reads anyway.
 */
export const read_review_replies: Reader<{ reply: object | null }[]> = list(record_with({ store: text, id: label, reply: record({}) }, ["store", "id"]));

const reply_draft: Reader<ReplyDraft> = (value) => {
  const draft = record({ file: text, reply: text, issues: list(record({ level: text, msg: text })), approved: flag, sent: text })(value);
  if (draft === null || draft.file === null) return null;
  const issues = (draft.issues ?? []).map((issue) => ({ level: issue.level ?? "warn", msg: issue.msg ?? "" }));
  return { ...draft, file: draft.file, issues };
};

export const read_drafts: Reader<{ drafts: ReplyDraft[] | null }> = record({ drafts: list(reply_draft) });
