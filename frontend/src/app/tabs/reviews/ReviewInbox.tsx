import type { ComponentChildren, RefObject } from "preact";
import { useDataValue } from "../../../data/data_provider";
import type { AppRecord } from "../../../lib/app_record";
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { reply_file_name } from "../../../lib/store_data/reviews";
import { useContextMenu, type ContextMenuProps, type MenuAttacher } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip, type ChipTone } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { window_slots } from "../../../ui/line_window";
import { Stars } from "../../../ui/Stars";
import { useLineWindow, WHOLE_LIST, type DrawnElements, type LineMetrics } from "../../../ui/use_line_window";
import { draft_of, review_position, review_state, type ReviewState, type StoreReview } from "./inbox";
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

type ReviewCardProps = Omit<ReviewInboxProps, "shown"> & { review: StoreReview; index: number; menu: MenuAttacher<ContextMenuProps> };

function ReviewCard({ app, review, index, drafts, selected, onSelect, makeDrafts, showDraft, menu }: ReviewCardProps) {
  const data = useDataValue();
  const draft = draft_of(review, drafts);
  const chip = STATE_CHIPS[review_state(review, draft)];
  const is_selected = selected !== null && selected.store === review.store && selected.id === review.id;
  const id = review_card_id(review);
  return (
    <li
      id={id}
      role="option"
      aria-selected={is_selected}
      class="rv-card"
      data-index={index}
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
}

function AllCards({ shown, ...card }: ReviewInboxProps) {
  const menu = useContextMenu();
  return (
    <>
      {shown.map((review, index) => (
        <ReviewCard key={review_card_id(review)} review={review} index={index} menu={menu} {...card} />
      ))}
    </>
  );
}

// A card of a title, three lines of text and a foot, until cards are drawn and measured.
const CARD_ESTIMATE: LineMetrics = { height: 140, perLine: 1, gap: 8 };

// Cards differ by a title or a short text: the mean of those measured places the gaps.
function drawn_cards(list: HTMLUListElement): DrawnElements | null {
  const elements = [...list.querySelectorAll<HTMLElement>(".rv-card")];
  return elements.length === 0 ? null : { elements, perLine: 1, gap: Number.parseFloat(getComputedStyle(list).rowGap) || 0 };
}

export function ReviewInbox({ shown, selected, ...card }: ReviewInboxProps) {
  if (shown.length === 0) return <EmptyLine icon="filter" text={page_text("reviews.noMatch")} />;
  return (
    <div class="rv-inbox-scroll">
      {shown.length > WHOLE_LIST ? (
        <WindowedInbox shown={shown} selected={selected} {...card} />
      ) : (
        <InboxList selected={selected}>
          <AllCards shown={shown} selected={selected} {...card} />
        </InboxList>
      )}
    </div>
  );
}

interface InboxListProps {
  selected: StoreReview | null;
  children: ComponentChildren;
  listRef?: RefObject<HTMLUListElement> | undefined;
}

function InboxList({ selected, children, listRef }: InboxListProps) {
  return (
    <ul
      ref={listRef ?? null}
      class="rv-inbox"
      role="listbox"
      aria-label={page_text("reviews.inbox")}
      tabIndex={0}
      aria-activedescendant={selected ? review_card_id(selected) : undefined}
    >
      {children}
    </ul>
  );
}

/** A long inbox: the cards in and near its view, and the chosen one with its neighbours wherever it is. */
function WindowedInbox({ shown, selected, ...card }: ReviewInboxProps) {
  const menu = useContextMenu();
  const chosen = review_position(shown, selected);
  const { listRef, parts, metrics } = useLineWindow<HTMLUListElement>({
    items: shown,
    estimate: CARD_ESTIMATE,
    measure: drawn_cards,
    // The list keeps the focus; its chosen card stays drawn instead.
    itemOf: () => -1,
    chosen,
  });
  return (
    <InboxList selected={selected} listRef={listRef}>
      {window_slots(parts, metrics.perLine, shown.length).map((slot) => {
        if (slot.kind === "gap") {
          const height = slot.lines * metrics.height - metrics.gap;
          return <li key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={{ height: `${height}px` }} />;
        }
        const review = shown[slot.index] as StoreReview;
        return <ReviewCard key={review_card_id(review)} review={review} index={slot.index} selected={selected} menu={menu} {...card} />;
      })}
    </InboxList>
  );
}
