// Review figures and the reviews tab's filter.
import { compare_text, part_data, type ReadPart } from "./read_part";

export interface Review {
  readonly store: string;
  readonly id: string;
  readonly rating: number;
  readonly title?: string | null;
  readonly body: string;
  readonly date: string;
  readonly reply?: { readonly text: string } | null;
}

export interface ReviewSummary {
  count: number;
  average: number | null;
  /** Counts for 1 to 5 stars, in that order. */
  byStar: [number, number, number, number, number];
  unanswered: number;
}

export interface ReviewFilter {
  readonly query: string;
  readonly store: "all" | "apple" | "play";
  readonly stars: readonly number[];
  readonly unanswered: boolean;
}

const is_star_rating = (rating: number) => rating >= 1 && rating <= 5;

export function review_summary(reviews: ReadPart<readonly Review[]>): ReviewSummary {
  const all = part_data(reviews) ?? [];
  const byStar: ReviewSummary["byStar"] = [0, 0, 0, 0, 0];
  let sum = 0;
  let rated = 0;
  for (const { rating } of all) {
    if (!is_star_rating(rating)) continue;
    sum += rating;
    rated += 1;
    if (Number.isInteger(rating)) byStar[rating - 1] = (byStar[rating - 1] ?? 0) + 1;
  }
  return {
    count: all.length,
    average: rated === 0 ? null : sum / rated,
    byStar,
    unanswered: all.filter((review) => !review.reply).length,
  };
}

/** The reviews of one store, or all of them; in their order. */
export function store_reviews<R extends Review>(reviews: readonly R[], store: ReviewFilter["store"]): readonly R[] {
  return store === "all" ? reviews : reviews.filter((review) => review.store === store);
}

export function filter_reviews<R extends Review>(reviews: ReadPart<readonly R[]>, filter: ReviewFilter): R[] {
  const query = filter.query.trim().toLowerCase();
  // Without a query no text is read: thousands of reviews' texts joined and lowered held the tab.
  return store_reviews(part_data(reviews) ?? [], filter.store)
    .filter(
      (review) =>
        (filter.stars.length === 0 || filter.stars.includes(review.rating)) &&
        !(filter.unanswered && review.reply) &&
        (query === "" || `${review.title ?? ""} ${review.body}`.toLowerCase().includes(query)),
    )
    .sort((a, b) => compare_text(b.date, a.date));
}

/** The draft file of a reply: safe on every file system whatever the store's review id holds. */
export function reply_file_name(review: Pick<Review, "store" | "id">): string {
  const id = review.id.replace(/[^A-Za-z0-9._-]/g, "_").slice(0, 120);
  return `${review.store}-${id}.md`;
}
