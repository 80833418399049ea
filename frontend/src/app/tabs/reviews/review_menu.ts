// The right-click menu of one review card.
import { copy_with_toast, open_in_console_item, type AppMenuData } from "../../../menus/app_actions";
import { SEPARATOR, type MenuList } from "../../../menus/menu_entry";
import type { AppRecord } from "../../../lib/app_record";
import { page_text } from "../../../texts/page_text";
import { review_copy_text, type StoreReview } from "./inbox";
import type { ReplyDraft } from "./reply_rules";
import { review_console_store } from "./review_console";

export interface ReviewMenuInput {
  data: AppMenuData;
  app: AppRecord;
  review: StoreReview;
  draft: ReplyDraft | null;
  /** Null without a folder: no drafts can be made. */
  makeDrafts: (() => void) | null;
  showDraft: () => void;
}

export function review_menu({ data, app, review, draft, makeDrafts, showDraft }: ReviewMenuInput): MenuList {
  const draft_text = draft?.reply?.trim();
  return [
    { label: page_text("cm.openDraft"), icon: "edit", onSelect: showDraft },
    !review.reply && !draft && makeDrafts && { label: page_text("reviews.makeDrafts"), icon: "plus", onSelect: makeDrafts },
    SEPARATOR,
    { label: page_text("cm.copyReview"), icon: "copy", onSelect: () => void copy_with_toast(data, review_copy_text(review)) },
    review.reply && { label: page_text("cm.copyReply"), icon: "copy", onSelect: () => void copy_with_toast(data, review.reply?.text ?? "") },
    Boolean(draft_text) && { label: page_text("cm.copyDraft"), icon: "copy", onSelect: () => void copy_with_toast(data, draft_text ?? "") },
    SEPARATOR,
    open_in_console_item(data, app, review_console_store(review)),
  ];
}
