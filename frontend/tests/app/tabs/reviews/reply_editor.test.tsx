// @vitest-environment happy-dom
// The reply editor keeps what the user types; only another draft, or a reply a write changed,
// starts it over.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import type { WriteHook } from "../../../../src/data/write_hook";
import { REPLY_FIELD_ID, ReplyDraftEditor } from "../../../../src/app/tabs/reviews/ReplyDraftEditor";
import type { StoreReview } from "../../../../src/app/tabs/reviews/inbox";
import type { ReplyDraft } from "../../../../src/app/tabs/reviews/reply_rules";

const review = { id: "r1", store: "play", title: "Great", text: "Love it", rating: 5 } as unknown as StoreReview;
const hook = { busy: null, run: async () => undefined } as unknown as WriteHook;
const draft = (reply: string, file = "replies/r1.md"): ReplyDraft => ({ file, reply, approved: false });

const field = () => document.getElementById(REPLY_FIELD_ID) as HTMLTextAreaElement;
const type = (text: string) => {
  field().value = text;
  field().dispatchEvent(new Event("input", { bubbles: true }));
};
const draw = (shown: ReplyDraft) => render(<ReplyDraftEditor review={review} draft={shown} hook={hook} />, document.body);

afterEach(() => act(() => render(null, document.body)));

describe("the reply editor", () => {
  it("keeps text typed the moment it appears, before its effects have run", async () => {
    draw(draft("Thanks!"));
    type("Thank you so much");
    await act(async () => await new Promise((resolve) => setTimeout(resolve, 30)));
    expect(field().value).toBe("Thank you so much");
  });

  it("keeps typed text through a redraw of the same draft, and starts over for a changed one", async () => {
    act(() => draw(draft("Thanks!")));
    act(() => type("Thank you"));
    act(() => draw(draft("Thanks!")));
    expect(field().value).toBe("Thank you");
    act(() => draw(draft("Thanks, fixed in 2.1")));
    expect(field().value).toBe("Thanks, fixed in 2.1");
    act(() => type("Other"));
    act(() => draw(draft("", "replies/r2.md")));
    expect(field().value).toBe("");
  });
});

describe("saving a draft", () => {
  it.each([
    ["an approved draft asks for the approval again", true, "Draft saved (approve it again)"],
    ["a draft never approved just says it was saved", false, "Draft saved"],
  ])("%s", (_case, approved, done) => {
    const runs: { done: string }[] = [];
    const recording = { busy: null, run: async (action: { done: string }) => void runs.push(action) } as unknown as WriteHook;
    act(() => render(<ReplyDraftEditor review={review} draft={{ ...draft("Thanks!"), approved }} hook={recording} />, document.body));
    act(() => type("Thanks, fixed in 2.1"));
    const save = [...document.querySelectorAll("button")].find((button) => button.textContent?.includes("Save draft"));
    act(() => save?.click());
    expect(runs.map((action) => action.done)).toEqual([done]);
  });
});
