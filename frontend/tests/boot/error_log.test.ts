import { describe, expect, it } from "vitest";
import {
  MAX_ENTRIES,
  blank_check,
  blank_check_delay_ms,
  detail_text,
  error_entry,
  headline,
  push_entry,
  type BlankCheckInput,
} from "../../src/boot/error_log";

describe("the boot script's error list", () => {
  it("writes an entry as label and text, the stack on the lines below", () => {
    expect(error_entry("load", "could not load /assets/main.js", null)).toBe("load: could not load /assets/main.js");
    expect(error_entry("window.onerror", "Error: boom", "Error: boom\n    at f (main.js:1:2)")).toBe(
      "window.onerror: Error: boom\nError: boom\n    at f (main.js:1:2)",
    );
  });

  it("keeps the newest twenty entries", () => {
    const entries: string[] = [];
    for (let n = 1; n <= 25; n += 1) push_entry(entries, `error ${n}`);
    expect(entries).toHaveLength(MAX_ENTRIES);
    expect(entries[0]).toBe("error 6");
    expect(entries.at(-1)).toBe("error 25");
  });

  it("heads the panel with the first line of the newest entry", () => {
    expect(headline([])).toBe("The window stayed empty.");
    expect(headline(["load: a", "preact: render failed\n    at View"])).toBe("preact: render failed");
  });
});

describe("detail_text", () => {
  const now = new Date(Date.UTC(2025, 2, 14, 9, 26, 53, 589));

  it("names the phase, the time and the web view, then the entries", () => {
    expect(detail_text({ booted: true, now, user_agent: "WebKitGTK", entries: ["a: 1", "b: 2\nstack"] })).toBe(
      "ferroquill desktop · after start · 2025-03-14T09:26:53.589Z\nWebKitGTK\n\na: 1\n\nb: 2\nstack",
    );
  });

  it("says so when nothing was reported", () => {
    expect(detail_text({ booted: false, now, user_agent: "", entries: [] })).toBe(
      "ferroquill desktop · during start · 2025-03-14T09:26:53.589Z\n\n\nNo error was reported: the window stayed empty.",
    );
  });
});

describe("blank_check", () => {
  const blank: BlankCheckInput = { shown: false, has_body: true, root_drawn: false, booted: true, error_count: 1 };

  it.each<[string, Partial<BlankCheckInput>, ReturnType<typeof blank_check>]>([
    ["a booted page that went blank crashed", {}, "crashed"],
    ["a booted page crashed even with nothing recorded", { error_count: 0 }, "crashed"],
    ["a page that never booted failed to start", { booted: false }, "failed_start"],
    ["an unbooted page without errors is left to the empty-window watch", { booted: false, error_count: 0 }, null],
    ["a drawn page is fine", { root_drawn: true }, null],
    ["the panel shows once", { shown: true }, null],
    ["nothing happens before the body exists", { has_body: false }, null],
  ])("%s", (_case, change, expected) => {
    expect(blank_check({ ...blank, ...change })).toBe(expected);
  });

  it("looks soon after boot and gives a starting page time to recover", () => {
    expect(blank_check_delay_ms(true)).toBe(60);
    expect(blank_check_delay_ms(false)).toBe(1500);
  });
});
