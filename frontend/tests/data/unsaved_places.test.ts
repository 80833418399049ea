import { describe, expect, it } from "vitest";
import { UnsavedEdits, type EditOp } from "../../src/data/unsaved_edits";
import { anything_unsaved, unsaved_places } from "../../src/data/unsaved_places";
import { UnsavedReplies } from "../../src/data/unsaved_replies";

const listing = (field: string, value: string): EditOp => ({ kind: "listing", store: "play", lang: "en-US", field, value });
const title = (value: string) => listing("title", value);
const name = (value: string): EditOp => ({ kind: "config", path: "apple.info.name", value });

describe("where unsaved work waits", () => {
  it("names each app's editor tabs once, then the apps with typed replies", () => {
    const edits = new UnsavedEdits();
    const replies = new UnsavedReplies();
    edits.set("/apps/star", title("Star"), "listings", "Old");
    edits.set("/apps/star", listing("short", "Sky"), "listings", "Old");
    edits.set("/apps/star", name("Star Run 2"), "appinfo", "Star Run");
    replies.keep("/apps/tide", "r1.md", { text: "Thanks", saved: "" });
    edits.set("store:ios:1", title("Maps"), "listings", "Old");

    expect(unsaved_places(edits, replies)).toEqual([
      { owner: "/apps/star", tab: "listings" },
      { owner: "/apps/star", tab: "appinfo" },
      { owner: "store:ios:1", tab: "listings" },
      { owner: "/apps/tide", tab: "reviews" },
    ]);
    expect(anything_unsaved(edits, replies)).toBe(true);
  });

  type Setup = (edits: UnsavedEdits, replies: UnsavedReplies) => void;
  it.each<[string, Setup, boolean]>([
    ["nothing typed", () => {}, false],
    ["an edit typed back to its saved value", (edits) => [title("New"), title("Old")].forEach((op) => edits.set("/apps/star", op, "listings", "Old")), false],
    ["a reply kept, then saved", (_, replies) => [{ text: "Thanks", saved: "" }, null].forEach((reply) => replies.keep("/apps/star", "r1.md", reply)), false],
    ["only an edit", (edits) => edits.set("/apps/star", title("New"), "listings", "Old"), true],
    ["only a typed reply", (_, replies) => replies.keep("/apps/star", "r1.md", { text: "Thanks", saved: "" }), true],
  ])("after %s, holds the page: %s", (_, setup, held) => {
    const edits = new UnsavedEdits();
    const replies = new UnsavedReplies();
    setup(edits, replies);
    expect(anything_unsaved(edits, replies)).toBe(held);
    expect(unsaved_places(edits, replies).length > 0).toBe(held);
  });
});
