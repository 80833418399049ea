// The boot script on the built main page, under the production policy, with the page's clock paused
// so that its 60 ms, 1.5 s and 15 s timers run exactly when the test says.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_session, type PageSession, type SessionOptions } from "./support/browser";
import { use_page_suite } from "./support/page_suite";
import type { HostCall } from "./support/scripted_host";

const suite = use_page_suite();

const MAIN_BUNDLE = "**/assets/main-*.js";
const STARTING_TEXT = {
  title: "ferroquill could not start",
  failed: "The window failed while starting. Your app folders, store keys and saved data are untouched. Reload, or reset the saved state if it keeps happening, and copy the details into a bug report.",
  empty: "The window stayed empty while starting. Your app folders, store keys and saved data are untouched. Reload, or reset the saved state if it keeps happening, and copy the details into a bug report.",
};
const CRASHED_TEXT = {
  title: "ferroquill hit an error",
  lead: "The window was closed by an error. Your app folders, store keys and saved data are untouched. Reload usually fixes it; if it keeps happening, copy the details into a bug report.",
};

type Start = "boots" | "bundle fails to load" | "bundle never draws";

async function open_main(start: Start, options: Partial<SessionOptions> = {}): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host: { label: "main" }, paused_clock: true, ...options });
  if (start === "bundle fails to load") await suite.session.page.route(MAIN_BUNDLE, (route) => route.abort());
  if (start === "bundle never draws") {
    await suite.session.page.route(MAIN_BUNDLE, (route) =>
      route.fulfill({ contentType: "text/javascript", body: "export {};" }),
    );
  }
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  if (start === "boots") {
    // Effects run after the next animation frame, which the paused clock holds back.
    await suite.session.page.clock.runFor(100);
    expect(await suite.session.page.getAttribute("html", "data-booted")).toBe("1");
  }
  return suite.session;
}

async function panel_shown(page: Page): Promise<boolean> {
  return (await page.locator("#boot-fallback").count()) === 1;
}

async function panel(page: Page) {
  const box = page.locator("#boot-fallback .crash-box");
  return {
    title: await box.locator("h2").textContent(),
    lead: await box.locator("h2 + p").textContent(),
    headline: await box.locator("pre.crash-msg").textContent(),
    detail: (await box.locator("pre.crash-detail").textContent()) ?? "",
    note: await box.locator("p[role=status]").textContent(),
  };
}

/** The entries of the detail text: everything after the heading and user-agent lines. */
function detail_entries(detail: string): string[] {
  return detail.split("\n\n").slice(1);
}

function logged(calls: HostCall[]): unknown[] {
  return calls.filter((call) => call.name === "log_webview").map((call) => call.args);
}

async function empty_root_and(page: Page, script: string): Promise<void> {
  await page.evaluate(`document.getElementById("root").replaceChildren(); ${script}`);
}

describe("a failed start", () => {
  it("reports a bundle that could not load and shows the panel 1.5 s later", async () => {
    const { page, calls } = await open_main("bundle fails to load");
    const address = await page.evaluate(() => document.querySelector<HTMLScriptElement>("script[type=module]")?.src);
    const entry = `load: could not load ${address}`;

    await page.clock.runFor(1499);
    expect(await panel_shown(page)).toBe(false);
    await page.clock.runFor(1);

    expect(await panel(page)).toMatchObject({ title: STARTING_TEXT.title, lead: STARTING_TEXT.failed, headline: entry });
    expect(detail_entries((await panel(page)).detail)).toEqual([entry]);
    await expect.poll(async () => logged(await calls())).toEqual([{ level: "error", message: entry, detail: null }]);
  });

  it("shows the panel 15 s after loading when the page never draws and reports nothing", async () => {
    const { page, calls } = await open_main("bundle never draws");
    const entry = "start: the window was still empty 15 s after loading";

    await page.clock.runFor(14_999);
    expect(await panel_shown(page)).toBe(false);
    expect(logged(await calls())).toEqual([]);
    await page.clock.runFor(1);

    const shown = await panel(page);
    expect(shown).toMatchObject({ title: STARTING_TEXT.title, lead: STARTING_TEXT.empty, headline: entry });
    expect(shown.detail).toMatch(/^ferroquill desktop · during start · 2025-03-14T09:00:15\.\d{3}Z\n.*Chrome.*\n\n/);
    expect(detail_entries(shown.detail)).toEqual([entry]);
    await expect.poll(async () => logged(await calls())).toEqual([{ level: "error", message: entry, detail: null }]);
  });

  it("ignores the notification plugin's refused permission probe but reports other rejections", async () => {
    const { page, calls } = await open_main("bundle never draws");
    await page.evaluate(() => {
      void Promise.reject(new Error("Command plugin:notification|is_permission_granted not allowed by ACL"));
      void Promise.reject("plugin:notification|is_permission_granted not allowed");
    });
    await page.clock.runFor(1500);
    expect(await panel_shown(page)).toBe(false);
    expect(logged(await calls())).toEqual([]);

    await page.evaluate(() => void Promise.reject(new Error("no store answered")));
    await page.clock.runFor(1500);
    const shown = await panel(page);
    expect(shown.title).toBe(STARTING_TEXT.title);
    expect(shown.headline).toBe("unhandledrejection: Error: no store answered");
    await expect.poll(async () => logged(await calls())).toEqual([
      { level: "error", message: "unhandledrejection: Error: no store answered", detail: expect.stringContaining("no store answered") },
    ]);
  });
});

describe("an error after boot", () => {
  it("shows the crash panel 60 ms after a render error emptied the page", async () => {
    const { page, calls } = await open_main("boots");
    await empty_root_and(page, `__ferroquillBlank("render failed", "    at AppFrame");`);

    await page.clock.runFor(59);
    expect(await panel_shown(page)).toBe(false);
    await page.clock.runFor(1);

    const shown = await panel(page);
    expect(shown).toMatchObject({ ...CRASHED_TEXT, headline: "preact: render failed" });
    expect(shown.detail).toMatch(/^ferroquill desktop · after start · /);
    expect(detail_entries(shown.detail)).toEqual(["preact: render failed\n    at AppFrame"]);
    // The bundle's own crash handlers log from boot on; the boot script only draws the panel.
    expect(logged(await calls())).toEqual([]);
  });

  it("leaves logging of a thrown error to the bundle and still shows the panel", async () => {
    const { page, calls } = await open_main("boots");
    // A microtask, not a timer: the paused clock would hand a timer's exception to the test instead.
    await empty_root_and(page, `queueMicrotask(() => { throw new Error("boom"); });`);
    await page.clock.runFor(60);

    expect((await panel(page)).headline).toBe("window.onerror: Error: boom");
    await expect.poll(async () => logged(await calls())).toEqual([
      { level: "error", message: "window.onerror: Error: boom", detail: expect.stringContaining("boom") },
    ]);
  });

  it("neither records nor shows unhandled rejections once booted", async () => {
    const { page } = await open_main("boots");
    await empty_root_and(page, `void Promise.reject(new Error("late"));`);
    await page.clock.runFor(2000);
    expect(await panel_shown(page)).toBe(false);
  });

  it("keeps the last 20 of 25 errors", async () => {
    const { page } = await open_main("boots");
    await empty_root_and(page, `for (let n = 1; n <= 25; n += 1) __ferroquillBlank("error " + n, null);`);
    await page.clock.runFor(60);

    const shown = await panel(page);
    expect(shown.headline).toBe("preact: error 25");
    expect(detail_entries(shown.detail)).toEqual(Array.from({ length: 20 }, (_, n) => `preact: error ${n + 6}`));
  });
});

describe("the panel's buttons", () => {
  async function crashed(options: Partial<SessionOptions> = {}): Promise<PageSession> {
    const opened = await open_main("boots", options);
    await empty_root_and(opened.page, `__ferroquillBlank("render failed");`);
    await opened.page.clock.runFor(60);
    expect(await panel_shown(opened.page)).toBe(true);
    return opened;
  }

  it("resets the saved state, names the backup and reloads 1.2 s later", async () => {
    const backup = "~/.local/share/dev.ferroquill.desktop/state.json.reset-20250314-090000.bak";
    const { page, calls, loads } = await crashed({ host: { label: "main", answers: { state_reset: { value: backup } } } });
    await page.getByRole("button", { name: "Reset saved state (keeps a backup)" }).click();

    await expect.poll(async () => (await panel(page)).note).toBe(`Saved state reset. Backup: ${backup}. Reloading…`);
    expect((await calls()).filter((call) => call.name === "state_reset")).toEqual([
      { name: "state_reset", args: {}, refused: false },
    ]);
    await page.clock.runFor(1199);
    expect(await loads()).toBe(1);
    await Promise.all([page.waitForEvent("load"), page.clock.runFor(1)]);
    expect(await loads()).toBe(2);
  });

  it.each([
    ["an empty answer shows a dash", { value: "" }, "Saved state reset. Backup: -. Reloading…", 2],
    ["a null answer does nothing", { value: null }, "", 1],
    ["a failed reset does nothing", { error: { code: -1, message: "state file is locked" } }, "", 1],
  ])("%s", async (_case, outcome, note, loads_after) => {
    const opened = await crashed({ host: { label: "main", answers: { state_reset: outcome } } });
    await opened.page.getByRole("button", { name: "Reset saved state (keeps a backup)" }).click();
    await expect.poll(async () => (await opened.calls()).some((call) => call.name === "state_reset")).toBe(true);
    // The answer settles in microtasks, which run before the page takes the next request.
    await opened.page.evaluate(() => 0);
    expect((await panel(opened.page)).note).toBe(note);
    if (loads_after === 2) {
      await Promise.all([opened.page.waitForEvent("load"), opened.page.clock.runFor(1200)]);
    } else {
      await opened.page.clock.runFor(5000);
    }
    expect(await opened.loads()).toBe(loads_after);
  });

  it("does nothing on reset outside the program, where the rest of the panel still works", async () => {
    const { page } = await crashed({ host: null });
    await page.getByRole("button", { name: "Reset saved state (keeps a backup)" }).click();
    await page.clock.runFor(5000);
    expect((await panel(page)).note).toBe("");
    expect((await panel(page)).title).toBe(CRASHED_TEXT.title);
  });

  it("copies the details to the clipboard", async () => {
    const opened = await crashed();
    await opened.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
    await opened.page.getByRole("button", { name: "Copy details" }).click();
    await expect.poll(async () => (await panel(opened.page)).note).toBe("Details copied.");
    const copied = await opened.page.evaluate(() => navigator.clipboard.readText());
    expect(copied).toBe((await panel(opened.page)).detail);
  });

  it.each([
    ["copies by selection when the clipboard interface is missing", "true", "Details copied."],
    ["asks for a copy by hand when both ways fail", "false", "Could not copy: select the details and copy them by hand."],
  ])("%s", async (_case, copy_result, note) => {
    const opened = await crashed();
    await opened.page.evaluate(`
      Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined });
      document.execCommand = () => ${copy_result};
    `);
    await opened.page.getByRole("button", { name: "Copy details" }).click();
    await expect.poll(async () => (await panel(opened.page)).note).toBe(note);
    expect(await opened.page.locator("textarea.sr").count()).toBe(0);
  });

  it("reloads the page", async () => {
    const { page, loads } = await crashed();
    await Promise.all([page.waitForEvent("load"), page.getByRole("button", { name: "Reload" }).click()]);
    expect(await loads()).toBe(2);
  });
});

describe("the saved theme", () => {
  it("is on the first frame the page paints, before the bundle runs", async () => {
    suite.session = await open_session(suite.browser, { host: { label: "main" } });
    const { context, page } = suite.session;
    // The page background's token as the first frame draws it.
    await context.addInitScript((key) => {
      localStorage.setItem(key, JSON.stringify({ theme: "dark", onboarded: true }));
      requestAnimationFrame(() => {
        document.documentElement.dataset.firstFrameBg = getComputedStyle(document.documentElement).getPropertyValue("--bg").trim();
      });
    }, PREFS_KEY);
    // The bundle is held back until that frame is drawn, so only the boot script can have set the theme.
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(MAIN_BUNDLE, async (route) => {
      await held;
      await route.continue();
    });
    // The page's load waits for the bundle: only the navigation itself is awaited.
    await page.goto(`${suite.server.origin}/index.html`, { waitUntil: "commit" });
    await page.waitForSelector("html[data-first-frame-bg]");
    release();
    expect(await page.getAttribute("html", "data-first-frame-bg")).toBe("#0a0f1a");
    await page.waitForSelector("html[data-booted='1']");
    expect(await page.getAttribute("html", "data-theme")).toBe("dark");
  });
});
