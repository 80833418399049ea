import { describe, expect, it } from "vitest";
import { draft_of, inbox_key, review_state, reviews_to_export, selected_review, step_review, type StoreReview } from "../../../../src/app/tabs/reviews/inbox";
import { rating_shares } from "../../../../src/app/tabs/reviews/rating_shares";
import type { ReplyDraft } from "../../../../src/app/tabs/reviews/reply_rules";

const review = (id: string, over: Partial<StoreReview> = {}): StoreReview => ({ store: "play", id, rating: 4, body: "ok", date: "2026-05-01", ...over });
const draft = (file: string, over: Partial<ReplyDraft> = {}): ReplyDraft => ({ file: `/work/app/replies/${file}`, reply: "Thanks", ...over });

describe("a review's draft and state", () => {
  it("finds the draft by its file name, with unsafe id characters replaced", () => {
    const odd = review("gp:a b/c");
    expect(draft_of(odd, [draft("play-gp_a_b_c.md")])?.file).toBe("/work/app/replies/play-gp_a_b_c.md");
    expect(draft_of(review("1", { store: "apple" }), [draft("play-1.md")])).toBeNull();
  });

  it.each([
    ["a store reply wins over an approved draft", review("1", { reply: { text: "Hi" } }), draft("play-1.md", { approved: true }), "answered"],
    ["an approved draft", review("1"), draft("play-1.md", { approved: true }), "approved"],
    ["a draft", review("1"), draft("play-1.md"), "drafted"],
    ["nothing", review("1"), null, "unanswered"],
  ])("%s", (_name, given, its_draft, state) => {
    expect(review_state(given, its_draft)).toBe(state);
  });
});

describe("selection", () => {
  const shown = [review("1", { reply: { text: "Hi" } }), review("2"), review("3")];
  const drafts = [draft("play-3.md"), draft("play-1.md")];

  it.each([
    ["the chosen review while shown", { store: "play", id: "2" }, "2"],
    ["the first unanswered review with a draft otherwise", { store: "apple", id: "2" }, "3"],
    ["the first unanswered review with a draft without a choice", null, "3"],
  ])("%s", (_name, chosen, id) => {
    expect(selected_review(shown, chosen, drafts)?.id).toBe(id);
  });

  it("falls back to the first review, and to none", () => {
    expect(selected_review(shown, null, [])?.id).toBe("1");
    expect(selected_review([], null, drafts)).toBeNull();
  });

  it("steps to the neighbours and stops at the ends", () => {
    expect(step_review(shown, shown[1]!, 1)?.id).toBe("3");
    expect(step_review(shown, shown[2]!, 1)?.id).toBe("3");
    expect(step_review(shown, shown[0]!, -1)?.id).toBe("1");
  });
});

describe("inbox keys", () => {
  const press = (key: string, over: Partial<{ ctrlKey: boolean; metaKey: boolean; altKey: boolean }> = {}) => ({
    key,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    shiftKey: false,
    ...over,
  });
  const free = { inField: false, menuOrDialogOpen: false, selected: true };

  it.each([
    ["j", "next"],
    ["k", "previous"],
    ["c", "copy"],
    ["o", "open"],
    ["r", "reply"],
    ["x", null],
  ])("%s does %s", (key, action) => {
    expect(inbox_key(press(key), free)).toBe(action);
  });

  it.each([
    ["with Ctrl", press("c", { ctrlKey: true }), free],
    ["with Cmd", press("j", { metaKey: true }), free],
    ["with Alt", press("j", { altKey: true }), free],
    ["while typing", press("j"), { ...free, inField: true }],
    ["while a menu or dialog is open", press("j"), { ...free, menuOrDialogOpen: true }],
    ["without a selected review", press("j"), { ...free, selected: false }],
  ])("does nothing %s", (_name, given, state) => {
    expect(inbox_key(given, state)).toBeNull();
  });
});

describe("the reviews export", () => {
  it("holds the shown reviews, or all of them when the filter leaves none", () => {
    const all = [review("1"), review("2")];
    expect(reviews_to_export(all, [all[1]!])).toEqual([all[1]]);
    expect(reviews_to_export(all, [])).toEqual(all);
  });
});

describe("rating bars", () => {
  it.each<[string, number[], number[]]>([
    ["each count over all ratings", [1, 0, 0, 1, 2], [0.25, 0, 0, 0.25, 0.5]],
    ["equal counts are equal fifths, not full bars", [3, 3, 3, 3, 3], [0.2, 0.2, 0.2, 0.2, 0.2]],
    ["one rating alone is the whole", [0, 0, 0, 0, 7], [0, 0, 0, 0, 1]],
    ["no ratings draw no bars", [0, 0, 0, 0, 0], [0, 0, 0, 0, 0]],
  ])("%s", (_, by_star, shares) => {
    expect(rating_shares(by_star)).toEqual(shares);
  });
});
