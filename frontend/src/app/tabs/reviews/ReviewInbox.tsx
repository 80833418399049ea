import { useDataValue } from "../../../data/data_provider";
import type { AppRecord } from "../../../lib/app_record";
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { reply_file_name } from "../../../lib/store_data/reviews";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip, type ChipTone } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { drawn_rows, MoreRows } from "../../../ui/MoreRows";
import { Stars } from "../../../ui/Stars";
import { draft_of, review_state, type ReviewState, type StoreReview } from "./inbox";
import type { ReplyDraft } from "./reply_rules";
import { review_menu } from "./review_menu";

const STATE_CHIPS: Readonly<Record<ReviewState, { tone: ChipTone; key: string }>> = {
  answered: { tone: "ok", key: "reviews.answered" },
  approved: { tone: "accent", key: "reviews.approved" },
  drafted: { tone: "neutral", key: "reviews.drafted" },
  unanswered: { tone: "warn", key: "v2ins.rvOpen" },
};

/** The element id of a review's card, for the list's active descendant and scrolling. */
export function review_card_id(review: StoreReview): string {
  return `rv-card-${reply_file_name(review).slice(0, -".md".length)}`;
}

const store_name = (store: string) => (store === "play" ? "Google Play" : "App Store");

interface ReviewInboxProps {
  app: AppRecord;
  shown: readonly StoreReview[];
  drafts: readonly ReplyDraft[];
  selected: StoreReview | null;
  onSelect: (review: StoreReview) => void;
  makeDrafts: (() => void) | null;
  showDraft: () => void;
}

export function ReviewInbox({ app, shown, drafts, selected, onSelect, makeDrafts, showDraft }: ReviewInboxProps) {
  const data = useDataValue();
  const menu = useContextMenu();
  if (shown.length === 0) return <EmptyLine icon="filter" text={page_text("reviews.noMatch")} />;
  return (
    <>
      <ul
        class="rv-inbox"
        role="listbox"
        aria-label={page_text("reviews.inbox")}
        tabIndex={0}
        aria-activedescendant={selected ? review_card_id(selected) : undefined}
      >
        {drawn_rows(shown).map((review) => {
          const draft = draft_of(review, drafts);
          const chip = STATE_CHIPS[review_state(review, draft)];
          const is_selected = selected !== null && selected.store === review.store && selected.id === review.id;
          const id = review_card_id(review);
          return (
            <li
              key={id}
              id={id}
              role="option"
              aria-selected={is_selected}
              class="rv-card"
              onClick={() => onSelect(review)}
              {...menu(() => {
                onSelect(review);
                return review_menu({ data, app, review, draft, makeDrafts, showDraft });
              }, id)}
            >
              <div class="rv-card-head">
                <Stars n={review.rating} />
                <span class="muted">{format_date(review.date, page_clock.now())}</span>
                <Chip tone={chip.tone} text={page_text(chip.key)} />
              </div>
              {review.title && <strong class="rv-card-title">{display_cut(review.title)}</strong>}
              <p class="rv-card-body">{review.body}</p>
              <div class="rv-card-foot muted">
                <span>{store_name(review.store)}</span>
                {review.where && <span>{display_cut(review.where)}</span>}
                {review.appVersion && <span>{page_text("reviews.version", { v: display_cut(review.appVersion) })}</span>}
              </div>
            </li>
          );
        })}
      </ul>
      <MoreRows total={shown.length} />
    </>
  );
}
