import { afterEach, describe, expect, it } from "vitest";
import { set_page_language } from "../../src/texts/page_text";
import { read_stamp, type ReadControlState, type ReadStamp } from "../../src/ui/read_stamp";

afterEach(() => set_page_language("en"));

const NOW = new Date(2026, 2, 10, 12, 0).getTime();
const FIVE_MINUTES_AGO = new Date(NOW - 5 * 60_000).toISOString();
// Local time, so the expected clock text holds in every time zone.
const PAUSED_UNTIL = new Date(2026, 2, 10, 15, 7).getTime();
const PAUSED = "store limit: waits until 15:07";

type Said = Pick<ReadStamp, "text" | "error" | "title">;
const said = (text: string, error = false, title: string | null = null): Said => ({ text, error, title });

describe("read_stamp: what the stamp says", () => {
  it.each<[string, ReadControlState, Said]>([
    [
      "a failure before anything else, with the reason as title",
      { loading: true, error: "quota used up", justNow: true, at: FIVE_MINUTES_AGO, pausedUntil: PAUSED_UNTIL },
      said("couldn't refresh: quota used up", true, "quota used up"),
    ],
    [
      "the pause while a read waits for the store's limit",
      { loading: true, at: FIVE_MINUTES_AGO, pausedUntil: PAUSED_UNTIL },
      said(PAUSED, false, PAUSED),
    ],
    [
      "the time of the data once the read is no longer waiting; the pause stays in the title",
      { loading: false, at: FIVE_MINUTES_AGO, pausedUntil: PAUSED_UNTIL, data: {} },
      said("read 5 min. ago", false, PAUSED),
    ],
    ["just now", { loading: false, justNow: true, at: FIVE_MINUTES_AGO }, said("read just now")],
    ["the age of the data", { loading: false, at: FIVE_MINUTES_AGO }, said("read 5 min. ago")],
    ["the age of the data during a new read", { loading: true, at: FIVE_MINUTES_AGO }, said("read 5 min. ago")],
    ["waiting for a first read", { loading: true, at: null }, said("Reading…")],
    ["nothing at all", { loading: false, at: null }, said("")],
    ["an empty error is no error", { loading: false, error: "", at: null }, said("")],
  ])("%s", (_, state, expected) => {
    const { text, error, title } = read_stamp(state, NOW);
    expect({ text, error, title }).toEqual(expected);
  });

  it("writes the clock in Turkish too", () => {
    set_page_language("tr");
    expect(read_stamp({ loading: true, pausedUntil: PAUSED_UNTIL }, NOW).text).toBe(
      "mağaza sınırı: 15:07 saatine kadar bekliyor",
    );
  });
});

describe("read_stamp: the state the control carries", () => {
  it.each<[ReadControlState, ReadStamp["status"]]>([
    [{ loading: true, error: "boom", data: {} }, "loading"],
    [{ loading: false, error: "boom", data: {} }, "error"],
    [{ loading: false, data: { apps: [] } }, "ok"],
    [{ loading: false, data: 0 }, "ok"],
    [{ loading: false, data: null }, "none"],
    [{ loading: false }, "none"],
  ])("%o is %s", (state, status) => {
    expect(read_stamp(state, NOW).status).toBe(status);
  });

  it("marks a pause whatever else goes on", () => {
    expect(read_stamp({ loading: false, pausedUntil: PAUSED_UNTIL }, NOW).paused).toBe(true);
    expect(read_stamp({ loading: false, pausedUntil: null }, NOW).paused).toBe(false);
  });
});
