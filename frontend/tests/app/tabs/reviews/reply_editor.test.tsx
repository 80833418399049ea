// @vitest-environment happy-dom
// The reply editor keeps what the user types, also over the editor's going and coming back; only
// another draft, or a reply a write changed, starts it over.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { unsaved_replies } from "../../../../src/data/unsaved_replies";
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
// Typed replies outlive the editor: each test keeps its own under a folder of its own.
let folder = "";
let folders = 0;
beforeEach(() => {
  folders += 1;
  folder = `folder-${folders}`;
});
const draw = (shown: ReplyDraft) => render(<ReplyDraftEditor review={review} draft={shown} writes={{ folder, hook }} />, document.body);
const gone = () => act(() => render(null, document.body));

afterEach(gone);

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

  it("finds the typed reply of each draft again when drawn anew, and counts it unsaved until it is saved", () => {
    act(() => draw(draft("Thanks!")));
    act(() => type("Thank you, fixed in 2.1 "));
    act(() => draw(draft("", "replies/r2.md")));
    act(() => type("A new reply"));
    gone();
    expect(unsaved_replies.count(folder)).toBe(2);

    act(() => draw(draft("Thanks!")));
    expect(field().value).toBe("Thank you, fixed in 2.1 ");
    expect(document.body.textContent).toContain("Not saved");
    // Typed back to the saved reply: nothing waits any more.
    act(() => type(" Thanks!"));
    expect(unsaved_replies.count(folder)).toBe(1);

    gone();
    act(() => draw(draft("", "replies/r2.md")));
    expect(field().value).toBe("A new reply");
    // The save's answer: the draft holds the typed reply now.
    act(() => draw(draft("A new reply", "replies/r2.md")));
    expect(field().value).toBe("A new reply");
    expect(unsaved_replies.count(folder)).toBe(0);
  });

  it("starts over from a reply a write changed while the editor was away", () => {
    act(() => draw(draft("Thanks!")));
    act(() => type("Thank you"));
    gone();
    act(() => draw(draft("Thanks, fixed in 2.1")));
    expect(field().value).toBe("Thanks, fixed in 2.1");
    expect(unsaved_replies.count(folder)).toBe(0);
  });
});

describe("saving a draft", () => {
  it.each([
    ["an approved draft asks for the approval again", true, "Draft saved (approve it again)"],
    ["a draft never approved just says it was saved", false, "Draft saved"],
  ])("%s", (_case, approved, done) => {
    const runs: { done: string }[] = [];
    const recording = { busy: null, run: async (action: { done: string }) => void runs.push(action) } as unknown as WriteHook;
    act(() => render(<ReplyDraftEditor review={review} draft={{ ...draft("Thanks!"), approved }} writes={{ folder, hook: recording }} />, document.body));
    act(() => type("Thanks, fixed in 2.1"));
    const save = [...document.querySelectorAll("button")].find((button) => button.textContent?.includes("Save draft"));
    act(() => save?.click());
    expect(runs.map((action) => action.done)).toEqual([done]);
  });
});
