import { describe, expect, it } from "vitest";
import { settled_then_within } from "../../src/main/first_draw";
import { held } from "../support/answering_host";

const turns = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function failed(): { promise: Promise<void>; release(): void } {
  let fail = () => {};
  const promise = new Promise<void>((_resolve, reject) => (fail = () => reject(new Error("no dictionary"))));
  return { promise, release: fail };
}

describe("the first draw", () => {
  it.each<[string, ("dictionary" | "answer" | "grace")[], boolean]>([
    ["waits for the dictionary even when the answer came first", ["answer"], false],
    ["draws with the answer that comes within the grace", ["dictionary", "answer"], true],
    ["draws without the answer once the grace has passed", ["dictionary", "grace"], true],
    ["never counts the grace before the dictionary is there", ["grace"], false],
  ])("%s", async (_case, events, drawn) => {
    const dictionary = held<void>();
    const answer = held<unknown>();
    const grace = held<void>();
    let grace_asked = false;
    let done = false;
    void settled_then_within(dictionary.promise, answer.promise, 300, (ms) => {
      grace_asked = ms === 300;
      return grace.promise;
    }).then(() => (done = true));
    for (const event of events) {
      if (event === "dictionary") dictionary.release();
      if (event === "answer") answer.release({});
      if (event === "grace") grace.release();
      await turns();
    }
    expect(done).toBe(drawn);
    expect(grace_asked).toBe(events.includes("dictionary"));
  });

  it("draws when the dictionary or the answer fails", async () => {
    const dictionary = failed();
    const answer = failed();
    let done = false;
    void settled_then_within(dictionary.promise, answer.promise, 300, () => held<void>().promise).then(() => (done = true));
    dictionary.release();
    answer.release();
    await turns();
    expect(done).toBe(true);
  });
});
