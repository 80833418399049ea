import { describe, expect, it } from "vitest";
import { join_sentences } from "../../src/lib/sentences";

describe("join_sentences", () => {
  it.each<[string, string[], string]>([
    ["a part without its mark gets a full stop", ["Undo failed: locked", "Try again."], "Undo failed: locked. Try again."],
    ["a part ending its own sentence keeps it alone", ["Remove the file manually to continue.", "Try again."], "Remove the file manually to continue. Try again."],
    ["a question, an exclamation and an ellipsis stand", ["Gone?", "Stopped!", "Wait…", "Go"], "Gone? Stopped! Wait… Go."],
    ["a mark before trailing space still counts", ["continue. \n", "Try again."], "continue. Try again."],
    ["empty parts drop out", ["", " ", "Done"], "Done."],
  ])("%s", (_, parts, joined) => {
    expect(join_sentences(parts)).toBe(joined);
  });
});
