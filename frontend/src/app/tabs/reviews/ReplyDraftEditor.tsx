// The selected review in full, and its reply draft with the save, approve and send steps.
import clsx from "clsx";
import { useEffect, useRef, useState } from "preact/hooks";
import { unsaved_replies } from "../../../data/unsaved_replies";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Notice } from "../../../ui/Notice";
import { Stars } from "../../../ui/Stars";
import { WriteButton } from "../../write/WriteButton";
import type { StoreReview } from "./inbox";
import { reply_buttons, reply_length, reply_limit, reply_unsaved, reply_warning, type ReplyButtons, type ReplyDraft } from "./reply_rules";
import { approve_action, save_draft_action, send_action } from "./review_writes";

export const REPLY_FIELD_ID = "rv-reply-text";

const date_of = (time: string | null | undefined) => format_date(time ?? null, page_clock.now());
const base_name = (path: string) => path.split(/[\\/]/).pop() ?? path;

function ReviewText({ review }: { review: StoreReview }) {
  return (
    <>
      <div class="rv-detail-head">
        <Stars n={review.rating} />
        <h3>{review.title ? display_cut(review.title) : page_text("reviews.noTitle")}</h3>
      </div>
      <p class="muted rv-detail-meta">
        {[review.store === "play" ? "Google Play" : "App Store", review.where && display_cut(review.where), date_of(review.date), review.appVersion && page_text("reviews.version", { v: display_cut(review.appVersion) })]
          .filter(Boolean)
          .join(" · ")}
      </p>
      <p class="rv-detail-body selectable">{review.body || page_text("reviews.noText")}</p>
      {review.reply && (
        <div class="rv-store-reply">
          <h4>
            {page_text("reviews.currentReply")} <span class="muted">{date_of(review.reply.date)}</span>
          </h4>
          <p class="selectable">{review.reply.text}</p>
        </div>
      )}
    </>
  );
}

function DraftChip({ draft }: { draft: ReplyDraft }) {
  if (draft.sent) return <Chip tone="ok" dot={false} icon="check" text={page_text("reviews.sentOn", { date: date_of(draft.sent) })} />;
  return draft.approved ? <Chip tone="accent" text={page_text("reviews.approved")} /> : <Chip text={page_text("reviews.notApproved")} />;
}

/** Where a folder's drafts are kept and written; an app without a folder has none. */
export interface DraftWrites {
  folder: string;
  hook: WriteHook;
}

/** The reply typed over the draft, while the draft still holds the reply it was typed over. */
function kept_text(folder: string, draft: ReplyDraft): string | null {
  const kept = unsaved_replies.get(folder, draft.file);
  return kept !== undefined && kept.saved === (draft.reply ?? "") ? kept.text : null;
}

/**
 * The reply being typed; another draft or a reply changed by a write starts it over. What is typed
 * is kept beside the page's other unsaved changes, so the editor drawn again later finds it.
 */
function useDraftText(folder: string, draft: ReplyDraft): [string, (text: string) => void] {
  const [text, set_text] = useState(() => kept_text(folder, draft) ?? draft.reply ?? "");
  // The draft it started from does not start it over, so text typed the moment the editor appears stays.
  const started_from = useRef({ folder, file: draft.file, reply: draft.reply });
  useEffect(() => {
    const kept = kept_text(folder, draft);
    // Typed over a reply the draft no longer holds: saved, or replaced by a write.
    if (kept === null) unsaved_replies.keep(folder, draft.file, null);
    const from = started_from.current;
    if (from.folder === folder && from.file === draft.file && from.reply === draft.reply) return;
    started_from.current = { folder, file: draft.file, reply: draft.reply };
    set_text(kept ?? draft.reply ?? "");
  }, [folder, draft.file, draft.reply]);
  const type = (typed: string) => {
    set_text(typed);
    unsaved_replies.keep(folder, draft.file, reply_unsaved(draft, typed) ? { text: typed, saved: draft.reply ?? "" } : null);
  };
  return [text, type];
}

function DraftForm({ review, draft, writes }: { review: StoreReview; draft: ReplyDraft; writes: DraftWrites }) {
  const [text, set_text] = useDraftText(writes.folder, draft);
  const file = base_name(draft.file);
  const limit = reply_limit(review.store);
  const length = reply_length(text);
  const buttons = reply_buttons(draft, text);
  const warning = reply_warning(text, review.store);
  return (
    <div class="rv-draft-form">
      <label for={REPLY_FIELD_ID}>{page_text("reviews.replyEditor")}</label>
      <textarea
        id={REPLY_FIELD_ID}
        rows={5}
        placeholder={page_text("reviews.replyPlaceholder")}
        value={text}
        onInput={(event) => set_text(event.currentTarget.value)}
      />
      <div class="rv-draft-line muted">
        <span class={clsx(length > limit && "rv-bad")}>{page_text("reviews.chars", { n: length, limit })}</span>
        <code>{file}</code>
        {buttons.unsaved && <Chip tone="warn" text={page_text("reviews.unsaved")} />}
      </div>
      {warning && (
        <Notice tone="warn" text={warning === "incentive" ? page_text("reviews.incentive") : page_text("reviews.tooLong", { limit })} />
      )}
      {!buttons.unsaved && (draft.issues ?? []).length > 0 && (
        <ul class="rv-issues">
          {(draft.issues ?? []).map((issue, index) => (
            <li key={index} class={issue.level === "error" ? "rv-bad" : "rv-warn"}>
              {issue.msg}
            </li>
          ))}
        </ul>
      )}
      <DraftActions file={file} text={text} approved={draft.approved === true} buttons={buttons} hook={writes.hook} />
    </div>
  );
}

interface DraftActionsProps {
  file: string;
  text: string;
  approved: boolean;
  buttons: ReplyButtons;
  hook: WriteHook;
}

/** Save, approve or take the approval back, and send. */
function DraftActions({ file, text, approved, buttons, hook }: DraftActionsProps) {
  return (
    <div class="rv-draft-actions">
      <WriteButton action={save_draft_action(file, text, approved)} hook={hook} icon="check" label={page_text("reviews.save")} primary={buttons.unsaved} disabled={!buttons.canSave} />
      {approved ? (
        <WriteButton action={approve_action(file, true)} hook={hook} icon="x" label={page_text("reviews.unapprove")} disabled={!buttons.canUnapprove} />
      ) : (
        <WriteButton
          action={approve_action(file, false)}
          hook={hook}
          icon="check"
          label={page_text("reviews.approve")}
          disabled={!buttons.canApprove}
          hint={page_text(buttons.errors ? "reviews.fixFirst" : "reviews.approveHint")}
        />
      )}
      <WriteButton
        action={send_action(file)}
        hook={hook}
        icon="send"
        label={page_text("reviews.send")}
        primary={approved && !buttons.unsaved}
        disabled={!buttons.canSend}
        hint={page_text("reviews.sendHint")}
      />
    </div>
  );
}

interface ReplyDraftEditorProps {
  review: StoreReview;
  draft: ReplyDraft | null;
  /** Null without a folder: the drafts live in the folder. */
  writes: DraftWrites | null;
}

export function ReplyDraftEditor({ review, draft, writes }: ReplyDraftEditorProps) {
  return (
    <section class="rv-detail" aria-label={review.title || page_text("reviews.noTitle")}>
      <ReviewText review={review} />
      {writes && (draft || !review.reply) && (
        <div class="rv-draft">
          <h4>
            {page_text("reviews.draft")} {draft && <DraftChip draft={draft} />}
          </h4>
          {!draft ? (
            <p class="muted">{page_text("reviews.noDraft")}</p>
          ) : draft.sent ? (
            <p class="selectable">{draft.reply}</p>
          ) : (
            <DraftForm review={review} draft={draft} writes={writes} />
          )}
          <p class="muted rv-foot">{page_text("reviews.sendNoteD3")}</p>
        </div>
      )}
    </section>
  );
}
