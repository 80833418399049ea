import clsx from "clsx";
import type { WriteHook } from "../../../data/write_hook";
import { format_number } from "../../../lib/format";
import type { ReviewSummary } from "../../../lib/store_data/reviews";
import { page_text } from "../../../texts/page_text";
import { ReadControl, type ReadControlProps } from "../../../ui/ReadControl";
import { Stars } from "../../../ui/Stars";
import { WriteButton } from "../../write/WriteButton";
import { rating_shares } from "./rating_shares";
import { make_drafts_action } from "./review_writes";

const STAR_ROWS = [5, 4, 3, 2, 1] as const;

interface RatingsBlockProps {
  summary: ReviewSummary;
  stars: readonly number[];
  onStar: (rating: number) => void;
  read: ReadControlProps["state"];
  hook: WriteHook | null;
}

export function RatingsBlock({ summary, stars, onStar, read, hook }: RatingsBlockProps) {
  const shares = rating_shares(summary.byStar);
  return (
    <section class="rv-ratings" aria-label={page_text("reviews.ratings")}>
      <div class="rv-average">
        <span class="rv-average-value">{summary.average === null ? "–" : format_number(summary.average, 1)}</span>
        <Stars n={summary.average ?? 0} />
        <span class="muted">{page_text("reviews.count", { count: summary.count })}</span>
      </div>
      <div class="rv-star-rows">
        {STAR_ROWS.map((rating) => {
          const count = summary.byStar[rating - 1] ?? 0;
          const pressed = stars.includes(rating);
          return (
            <button
              key={rating}
              type="button"
              class={clsx("rv-star-row", stars.length > 0 && !pressed && "dim")}
              aria-pressed={pressed}
              onClick={() => onStar(rating)}
            >
              <Stars n={rating} />
              <span class="rv-bar" aria-hidden="true">
                <span class="rv-bar-fill" style={{ width: `${(shares[rating - 1] ?? 0) * 100}%` }} />
              </span>
              <span class="rv-star-count">{count}</span>
            </button>
          );
        })}
      </div>
      <p class="muted">{page_text("reviews.unansweredN", { count: summary.unanswered })}</p>
      <ReadControl state={read} />
      <p class="muted rv-note">{page_text("reviews.lagNote")}</p>
      {hook && <WriteButton action={make_drafts_action()} hook={hook} icon="edit" label={page_text("reviews.makeDrafts")} hint={page_text("reviews.makeDraftsHint")} />}
    </section>
  );
}
