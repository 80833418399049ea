import { describe, expect, it } from "vitest";
import {
  filter_reviews,
  reply_file_name,
  review_summary,
  type Review,
  type ReviewFilter,
} from "../../../src/lib/store_data/reviews";

const review = (id: string, over: Partial<Review>): Review => ({
  store: "apple",
  id,
  rating: 5,
  title: null,
  body: "",
  date: "2026-05-01T10:00:00Z",
  reply: null,
  ...over,
});

const REVIEWS: Review[] = [
  review("a", { rating: 5, title: "Great", body: "Boss fights are fun", date: "2026-05-02T10:00:00Z" }),
  review("b", { rating: 2, body: "Crashes on level 40", reply: { text: "Fixed in 2.5" } }),
  review("c", { store: "play", rating: 1, title: "Ads", body: "too many ADS", date: "2026-05-03T09:00:00Z" }),
  review("d", { store: "play", rating: 0, body: "rating lost", date: "2026-04-01T00:00:00Z" }),
];

describe("review_summary", () => {
  it("counts every review but averages only ratings from 1 to 5", () => {
    expect(review_summary(REVIEWS)).toEqual({
      count: 4,
      average: 8 / 3,
      byStar: [1, 1, 0, 0, 1],
      unanswered: 3,
    });
  });

  it.each([
    ["no reviews", []],
    ["a failed read", { error: "quota" }],
  ])("%s", (_case, input) => {
    expect(review_summary(input)).toEqual({ count: 0, average: null, byStar: [0, 0, 0, 0, 0], unanswered: 0 });
  });
});

describe("filter_reviews", () => {
  const all: ReviewFilter = { query: "", store: "all", stars: [], unanswered: false };

  it.each<[string, Partial<ReviewFilter>, string[]]>([
    ["everything, newest first", {}, ["c", "a", "b", "d"]],
    ["one store", { store: "play" }, ["c", "d"]],
    ["chosen stars", { stars: [1, 5] }, ["c", "a"]],
    ["only unanswered", { unanswered: true }, ["c", "a", "d"]],
    ["a query in any case, trimmed", { query: "  ads " }, ["c"]],
    ["a query across title and body", { query: "great boss" }, ["a"]],
    ["a query that a missing title does not break", { query: "level 40" }, ["b"]],
    ["filters together", { store: "apple", stars: [2, 5], unanswered: true }, ["a"]],
  ])("%s", (_case, filter, ids) => {
    expect(filter_reviews(REVIEWS, { ...all, ...filter }).map((entry) => entry.id)).toEqual(ids);
  });

  it("treats a failed read as no reviews", () => {
    expect(filter_reviews({ error: "401" }, all)).toEqual([]);
  });
});

describe("reply_file_name", () => {
  it.each([
    ["gp:AOqpTOH/a+b=", "play", "play-gp_AOqpTOH_a_b_.md"],
    ["a/b/../c", "apple", "apple-a_b_.._c.md"],
    ["über 1", "apple", "apple-_ber_1.md"],
    ["x".repeat(130), "apple", `apple-${"x".repeat(120)}.md`],
  ])("%s", (id, store, name) => {
    expect(reply_file_name({ store, id })).toBe(name);
  });
});
