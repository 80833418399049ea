import { describe, expect, it } from "vitest";
import { edit_key, UnsavedEdits, type EditOp } from "../../src/data/unsaved_edits";
import { fake_clock } from "../support/fake_clock";

const title = (value: string): EditOp => ({ kind: "listing", store: "play", lang: "en-US", field: "title", value });
const short = (value: string): EditOp => ({ kind: "listing", store: "play", lang: "en-US", field: "short", value });

function store_at(start = 0) {
  const clock = fake_clock({ start });
  return { clock, edits: new UnsavedEdits(clock) };
}

// Types `text` into the title one character every `gap_ms`.
async function type_title(edits: UnsavedEdits, clock: ReturnType<typeof fake_clock>, text: string, gap_ms: number) {
  for (let i = 1; i <= text.length; i += 1) {
    edits.set("/apps/a", title(text.slice(0, i)), "listings", "Old");
    await clock.advance(gap_ms);
  }
}

describe("unsaved edits", () => {
  it.each([
    [{ kind: "config", path: "ios.version", value: "2" }, "config:ios.version"],
    [{ kind: "listing", store: "apple", lang: "tr", field: "name", value: "x" }, "listing:apple:tr:name"],
    [{ kind: "shotsCopy", lang: "en", scene: "s1", field: "title", value: "x" }, "shotsCopy:en:s1:title"],
    [{ kind: "shotsCopy", lang: "en", scene: "s1", field: "lines", line: 2, value: "x" }, "shotsCopy:en:s1:lines:2"],
    [{ kind: "contact", field: "email", value: "x" }, "contact:email"],
  ] as const)("keys %j as %s", (op, key) => {
    expect(edit_key(op as EditOp)).toBe(key);
  });

  it("makes one undo step of a burst of typing, and a new one after a pause or in another field", async () => {
    const { clock, edits } = store_at();
    await type_title(edits, clock, "Puzzle Go!", 100);
    expect(edits.get("/apps/a", "listing:play:en-US:title")?.op).toMatchObject({ value: "Puzzle Go!" });
    edits.undo("/apps/a");
    expect(edits.count("/apps/a")).toBe(0);
    expect(edits.canUndo("/apps/a")).toBe(false);

    edits.redo("/apps/a");
    await clock.advance(1200);
    edits.set("/apps/a", title("Puzzle Go!!"), "listings", "Old");
    edits.set("/apps/a", short("Match three"), "listings", "");
    edits.undo("/apps/a");
    expect(edits.get("/apps/a", "listing:play:en-US:short")).toBeUndefined();
    edits.undo("/apps/a");
    expect(edits.get("/apps/a", "listing:play:en-US:title")?.op).toMatchObject({ value: "Puzzle Go!" });
  });

  it("drops an edit typed back to its saved value, none and the empty text being the same", () => {
    const { edits } = store_at();
    edits.set("/apps/a", title("New"), "listings", "Old");
    edits.set("/apps/a", short("x"), "listings", null);
    expect(edits.count("/apps/a")).toBe(2);
    edits.set("/apps/a", title("Old"), "listings", "Old");
    edits.set("/apps/a", short(""), "listings", null);
    expect(edits.count("/apps/a")).toBe(0);
    expect(edits.dirtyProjects()).toEqual([]);
    edits.set("/apps/a", { kind: "config", path: "android.track", remove: true }, "appinfo", undefined);
    expect(edits.count("/apps/a")).toBe(0);
  });

  it("keeps only 200 undo steps", async () => {
    const { clock, edits } = store_at();
    for (let i = 0; i < 201; i += 1) {
      edits.set("/apps/a", title(`v${i}`), "listings", "Old");
      await clock.advance(1200);
    }
    let steps = 0;
    while (edits.canUndo("/apps/a")) {
      edits.undo("/apps/a");
      steps += 1;
    }
    expect(steps).toBe(200);
    expect(edits.get("/apps/a", "listing:play:en-US:title")?.op).toMatchObject({ value: "v0" });
  });

  it("redo is lost by a new change and undo after it starts a fresh step", async () => {
    const { clock, edits } = store_at();
    edits.set("/apps/a", title("A"), "listings", "Old");
    edits.undo("/apps/a");
    expect(edits.canRedo("/apps/a")).toBe(true);
    edits.redo("/apps/a");
    edits.set("/apps/a", title("AB"), "listings", "Old");
    expect(edits.canRedo("/apps/a")).toBe(false);
    await clock.advance(10);
    edits.undo("/apps/a");
    expect(edits.get("/apps/a", "listing:play:en-US:title")?.op).toMatchObject({ value: "A" });
  });

  it("lists, counts and orders the ops of one area in plain text order of their keys", () => {
    const { edits } = store_at();
    edits.set("/apps/a", { kind: "shotsCopy", lang: "en", scene: "s1", field: "title", value: "Hi" }, "art", "");
    edits.set("/apps/a", title("New"), "listings", "Old");
    edits.set("/apps/a", { kind: "config", path: "name", value: "N" }, "listings", "M");
    edits.set("/apps/b", { kind: "contact", field: "email", value: "a@b.co" }, "appinfo", "");
    expect(edits.ops("/apps/a").map(edit_key)).toEqual(["config:name", "listing:play:en-US:title", "shotsCopy:en:s1:title"]);
    expect(edits.count("/apps/a", "listings")).toBe(2);
    expect(edits.list("/apps/a", "art").map((edit) => edit.key)).toEqual(["shotsCopy:en:s1:title"]);
    expect(edits.dirtyProjects().sort()).toEqual(["/apps/a", "/apps/b"]);
  });

  it("clears one area or all, undoably when asked", () => {
    const { edits } = store_at();
    edits.set("/apps/a", title("New"), "listings", "Old");
    edits.set("/apps/a", { kind: "contact", field: "email", value: "a@b.co" }, "appinfo", "");
    edits.clear("/apps/a", "listings", { undoable: true });
    expect(edits.list("/apps/a").map((edit) => edit.key)).toEqual(["contact:email"]);
    edits.undo("/apps/a");
    expect(edits.count("/apps/a")).toBe(2);
    edits.clear("/apps/a");
    expect(edits.count("/apps/a")).toBe(0);
    expect(edits.canUndo("/apps/a")).toBe(false);
    expect(edits.canRedo("/apps/a")).toBe(false);
  });

  describe("after a save wrote some ops", () => {
    const email = (value: string): EditOp => ({ kind: "contact", field: "email", value });
    const pending = (edits: UnsavedEdits) => edits.ops("/apps/a").map((op) => [edit_key(op), (op as { value: unknown }).value]);

    it("drops only the written edits and keeps what changed while the save ran", async () => {
      const { clock, edits } = store_at();
      edits.set("/apps/a", title("New"), "listings", "Old");
      edits.set("/apps/a", short("Hook"), "listings", "");
      const plan = edits.ops("/apps/a", "listings");
      await clock.advance(1200);
      // Typed while the tool wrote: a new field, and the title changed again.
      edits.set("/apps/a", { kind: "config", path: "name", value: "N" }, "listings", "M");
      edits.set("/apps/a", title("Newer"), "listings", "Old");
      edits.set("/apps/a", email("a@b.co"), "appinfo", "");
      edits.written("/apps/a", plan);
      expect(pending(edits)).toEqual([
        ["config:name", "N"],
        ["contact:email", "a@b.co"],
        ["listing:play:en-US:title", "Newer"],
      ]);
    });

    it("undoes the later edits step by step, never back to what the files now hold", async () => {
      const { clock, edits } = store_at();
      edits.set("/apps/a", title("New"), "listings", "Old");
      const plan = edits.ops("/apps/a");
      await clock.advance(1200);
      edits.set("/apps/a", short("Hook"), "listings", "");
      await clock.advance(1200);
      edits.set("/apps/a", title("Newer"), "listings", "Old");
      edits.written("/apps/a", plan);

      edits.undo("/apps/a");
      expect(edits.list("/apps/a").map((edit) => edit.key)).toEqual(["listing:play:en-US:short"]);
      edits.undo("/apps/a");
      expect(edits.count("/apps/a")).toBe(0);
      // The step that typed the written title is gone with it.
      expect(edits.canUndo("/apps/a")).toBe(false);
      edits.redo("/apps/a");
      edits.redo("/apps/a");
      expect(pending(edits)).toEqual([
        ["listing:play:en-US:short", "Hook"],
        ["listing:play:en-US:title", "Newer"],
      ]);
      expect(edits.canRedo("/apps/a")).toBe(false);
    });

    it("leaves nothing to undo when nothing changed during the save", () => {
      const { edits } = store_at();
      edits.set("/apps/a", title("New"), "listings", "Old");
      edits.written("/apps/a", edits.ops("/apps/a"));
      expect(edits.count("/apps/a")).toBe(0);
      expect(edits.canUndo("/apps/a")).toBe(false);
      expect(edits.canRedo("/apps/a")).toBe(false);
    });
  });

  it("counts a version up and tells subscribers on every change until they leave", () => {
    const { edits } = store_at();
    const calls: number[] = [];
    const leave = edits.subscribe(() => calls.push(edits.snapshot()));
    edits.set("/apps/a", title("A"), "listings", "Old");
    edits.undo("/apps/a");
    edits.undo("/apps/a"); // nothing left: no change
    leave();
    edits.redo("/apps/a");
    expect(calls).toEqual([1, 2]);
    expect(edits.snapshot()).toBe(3);
  });
});
