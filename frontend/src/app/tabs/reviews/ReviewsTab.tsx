// The app's store reviews as an inbox, with the reply workflow over the folder's draft files.
import { useMemo, useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useRead, type ReadView } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import { reviews_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import { page_clock } from "../../../lib/page_clock";
import { filter_reviews, review_summary, store_reviews, type ReviewFilter } from "../../../lib/store_data/reviews";
import { copy_with_toast, open_console } from "../../../menus/app_actions";
import { page_text } from "../../../texts/page_text";
import { EmptyLine, EmptyState } from "../../../ui/EmptyState";
import { ErrorNotice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { draft_of, read_drafts, read_reviews, review_copy_text, reviews_to_export, selected_review, step_review, type InboxKey, type ReviewRef, type StoreReview } from "./inbox";
import { RatingsBlock } from "./RatingsBlock";
import { REPLY_FIELD_ID, ReplyDraftEditor } from "./ReplyDraftEditor";
import { review_console_store } from "./review_console";
import { review_card_id, ReviewInbox } from "./ReviewInbox";
import { ReviewFilterBar } from "./ReviewFilterBar";
import { make_drafts_action } from "./review_writes";
import { useInboxKeys } from "./use_inbox_keys";

const NO_FILTER: ReviewFilter = { query: "", store: "all", stars: [], unanswered: false };

function NotRead({ read }: { read: ReadView<unknown> }) {
  if (read.loading) return <Skeleton lines={5} />;
  if (read.unusable) return <UnusableNotice />;
  return (
    <>
      <EmptyState
        kind="reviews"
        title={page_text("reviews.emptyTitle")}
        text={page_text("reviews.emptyText")}
        actions={
          <button type="button" class="btn btn-primary" onClick={() => void read.refresh(true)}>
            {page_text("reviews.read")}
          </button>
        }
      />
      {read.error && <ErrorNotice error={read.error} />}
    </>
  );
}

const focus_reply_field = () => document.getElementById(REPLY_FIELD_ID)?.focus();

export function ReviewsTab({ app }: TabProps) {
  const data = useDataValue();
  const read = useRead(app.target, "reviews.list", { args: { days: 30 }, network: true, shape: read_reviews });
  const drafts_read = useRead(app.target, "reviews.drafts", { skip: app.project === null, shape: read_drafts });
  const folder_hook = useWrite(app.project?.id ?? null);
  const hook = app.project ? folder_hook : null;
  const writes = app.project ? { folder: app.project.id, hook: folder_hook } : null;
  const [filter, set_filter] = useState<ReviewFilter>(NO_FILTER);
  const [chosen, set_chosen] = useState<ReviewRef | null>(null);

  const all = read.data ?? [];
  const drafts = drafts_read.data?.drafts ?? [];
  const shown = useMemo(() => filter_reviews(all, filter), [all, filter]);
  // The figures follow the store choice only: picking stars must not make the other bars vanish.
  const summary = useMemo(() => review_summary(store_reviews(all, filter.store)), [all, filter.store]);
  const selected = selected_review(shown, chosen, drafts);
  const selected_draft = selected ? draft_of(selected, drafts) : null;
  const make_drafts = hook ? () => void hook.run(make_drafts_action()) : null;

  register_exports("reviews", [reviews_export(app.name, read.data === null ? null : reviews_to_export(all, shown), page_clock.now())]);

  const choose = (review: StoreReview | null) => {
    if (!review) return;
    set_chosen({ store: review.store, id: review.id });
    document.getElementById(review_card_id(review))?.scrollIntoView({ block: "nearest" });
  };

  useInboxKeys(selected !== null, (key: InboxKey) => {
    if (!selected) return;
    if (key === "next" || key === "previous") choose(step_review(shown, selected, key === "next" ? 1 : -1));
    else if (key === "copy") void copy_with_toast(data, review_copy_text(selected));
    else if (key === "open") open_console(data, app, review_console_store(selected));
    else if (!selected.reply) {
      if (document.getElementById(REPLY_FIELD_ID)) focus_reply_field();
      else make_drafts?.();
    }
  });

  if (read.data === null) return <NotRead read={read} />;
  const toggle_star = (rating: number) =>
    set_filter((previous) => ({
      ...previous,
      stars: previous.stars.includes(rating) ? previous.stars.filter((star) => star !== rating) : [...previous.stars, rating],
    }));

  return (
    <div class="rv-tab">
      <div class="rv-layout">
        <RatingsBlock summary={summary} stars={filter.stars} onStar={toggle_star} read={read} hook={hook} />
        <div class="rv-main">
          <ReviewFilterBar filter={filter} change={(patch) => set_filter((previous) => ({ ...previous, ...patch }))} shown={shown.length} />
          {read.error && <ErrorNotice error={read.error} keep />}
          {drafts_read.unusable && <UnusableNotice />}
          <div class="rv-split">
            <ReviewInbox
              app={app}
              shown={shown}
              drafts={drafts}
              selected={selected}
              onSelect={choose}
              makeDrafts={make_drafts}
              showDraft={() => setTimeout(focus_reply_field, 0)}
            />
            {selected ? <ReplyDraftEditor review={selected} draft={selected_draft} writes={writes} /> : <EmptyLine icon="message" text={page_text("reviews.pick")} />}
          </div>
        </div>
      </div>
    </div>
  );
}
