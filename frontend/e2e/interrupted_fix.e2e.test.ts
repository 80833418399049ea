// The first page load after an assistant run was cut short by the program's end: the page says
// so, in the toast stack, where the run's edits stay.
import { describe, expect, it } from "vitest";
import { PREFS_KEY } from "../src/texts/prefs";
import { CLOCK_START, open_session } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

declare global {
  var __SEEN_TOASTS__: string[] | undefined;
}

describe("an assistant run the program's end cut short", () => {
  it("is told in a toast on the page's first load", async () => {
    const runs = [{ job: "fix-2", folder: "/srv/apps/space", started: new Date(CLOCK_START.getTime() - 2 * 3_600_000).toISOString() }];
    const host = { ...fixture_host(suite.fixture, { quiet: true }), interruptedFixRuns: runs };
    suite.session = await open_session(suite.browser, { host });
    const { context, page } = suite.session;
    await context.clock.setFixedTime(CLOCK_START);
    await context.addInitScript((prefs_key) => {
      localStorage.setItem(prefs_key, JSON.stringify({ onboarded: true }));
      // Every toast that ever shows, since a toast closes by itself after a while.
      globalThis.__SEEN_TOASTS__ = [];
      new MutationObserver(() => {
        for (const toast of document.querySelectorAll(".toast")) {
          const text = [".toast-title", ".toast-detail"].map((part) => toast.querySelector(part)?.textContent?.trim() ?? "").join(" | ");
          if (!globalThis.__SEEN_TOASTS__?.includes(text)) globalThis.__SEEN_TOASTS__?.push(text);
        }
      }).observe(document, { childList: true, subtree: true, characterData: true });
    }, PREFS_KEY);
    await page.goto(`${suite.server.origin}/index.html`);
    await page.waitForFunction(() => (globalThis.__SEEN_TOASTS__ ?? []).some((text) => text.startsWith("An AI fix ended with the program")));
    expect(await page.evaluate(() => globalThis.__SEEN_TOASTS__)).toContain(
      "An AI fix ended with the program | Folder: /srv/apps/space · started: 2 hr. ago. Its edits stay uncommitted in the folder.",
    );
  });
});
