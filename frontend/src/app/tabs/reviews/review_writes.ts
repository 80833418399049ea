// The reply workflow's writes, each its own step with its own dry run and confirmation.
import type { WriteAction } from "../../../data/write_action";
import { page_text } from "../../../texts/page_text";

export function make_drafts_action(): WriteAction {
  return { method: "reviews.draft", args: { days: 30 }, title: page_text("reviews.makeDrafts"), done: page_text("reviews.draftsMade") };
}

/** A save takes an approval back, so only an approved draft's save asks for it again. */
export function save_draft_action(file: string, text: string, approved: boolean): WriteAction {
  const done = page_text(approved ? "reviews.saved" : "reviews.savedUnapproved");
  return { method: "reviews.reply", args: { file, text: text.trim() }, title: page_text("reviews.save"), done };
}

export function approve_action(file: string, undo: boolean): WriteAction {
  return undo
    ? { method: "reviews.approve", args: { file, undo: true }, title: page_text("reviews.unapprove"), done: page_text("reviews.unapproved") }
    : { method: "reviews.approve", args: { file }, title: page_text("reviews.approve"), done: page_text("reviews.approvedToast") };
}

export function send_action(file: string): WriteAction {
  return { method: "owner.reply_send", args: { file }, title: page_text("reviews.send"), done: page_text("reviews.sent") };
}
