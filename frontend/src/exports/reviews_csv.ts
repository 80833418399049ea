// Reviews as a table. The file holds reviewers' words and places: the save marks it personal.
import type { Review } from "../lib/store_data/reviews";
import { csv_text } from "./csv";

export interface ExportedReview extends Review {
  readonly where?: string | null;
  readonly appVersion?: string | null;
}

const HEADER = ["store", "date", "rating", "territory", "version", "title", "review", "replied", "reply"];

export function reviews_csv(reviews: readonly ExportedReview[]): string {
  return csv_text(
    HEADER,
    reviews.map((review) => [
      review.store === "apple" ? "App Store" : "Google Play",
      review.date.slice(0, 10),
      review.rating,
      review.where,
      review.appVersion,
      review.title ?? "",
      review.body,
      review.reply ? "yes" : "no",
      review.reply?.text,
    ]),
  );
}
