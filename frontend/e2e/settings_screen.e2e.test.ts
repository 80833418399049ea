// The settings screen on the main page under the common fixture: a jump from the route, the
// settings records its edits send, search and the scroll spy, the update box, a cancelled reset,
// accessibility and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { CacheInfo, Overrides, Settings, UpdateInfo } from "../src/host/host_records";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_main_page } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { quiet_workspace } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { unpaired_store_apps } from "./support/unpaired_store_apps";

const suite = use_page_suite();

const CACHE: CacheInfo = { rows: 42, bytes: 1_200_000, oldest: "2025-03-01T09:00:00.000Z", file_bytes: 2_400_000 };

/** The fixture's settings without automatic reads, so that no read runs while the screen is tested. */
const start_settings = (): Settings => quiet_workspace(suite.fixture).settings;

async function open_settings(theme: "light" | "dark" = "light", init_scripts: readonly string[] = [], settings?: Settings): Promise<Page> {
  const workspace = settings ? { workspace_get: { value: { ...quiet_workspace(suite.fixture), settings } } } : {};
  const page = await open_main_page(suite, {
    theme,
    clock: "running",
    viewport: { width: 1200, height: 800 },
    answers: { cache_info: { value: CACHE }, ...workspace },
    init_scripts,
  });
  await page.keyboard.press("Control+6");
  await page.waitForSelector(".set-screen");
  return page;
}

const calls_of = async (name: string) => ((await suite.session?.calls()) ?? []).filter((call) => call.name === name);
const settings_sent = async () => (await calls_of("settings_set")).map((call) => (call.args as { settings: Settings }).settings);
const nav_titles = (page: Page) => page.getByRole("navigation", { name: "Settings sections" }).getByRole("button").allInnerTexts();
const active_title = (page: Page) => page.locator(".set-nav-btn[aria-current='true']").innerText();
const block = (page: Page, id: string) => page.locator(`#set-${id}`);

/** Answers the coming save with the record the page sends, as the host does, and returns it. */
async function expect_save(next: Settings): Promise<Settings> {
  await suite.session?.answer("settings_set", { value: next });
  return next;
}

describe("edits", () => {
  it("each edit sends the settings with only its member changed; an emptied time changes nothing", async () => {
    const page = await open_settings();
    let settings = start_settings();
    const edits: [string, (current: Settings) => Settings, () => Promise<void>][] = [
      [
        "read interval",
        (s) => ({ ...s, refresh: { ...s.refresh, everyMinutes: 60 } }),
        () => block(page, "refresh").getByRole("button", { name: "1 h", exact: true }).click(),
      ],
      [
        "parallel reads",
        (s) => ({ ...s, refresh: { ...s.refresh, parallel: 2 } }),
        async () => void (await page.getByLabel("Apps read at the same time").selectOption("2")),
      ],
      [
        "one notification kind",
        (s) => ({ ...s, notify: { ...s.notify, rejected: !s.notify.rejected } }),
        () => page.getByRole("switch", { name: "Rejected" }).click(),
      ],
      [
        "quiet hours",
        (s) => ({ ...s, notify: { ...s.notify, quietHours: { ...s.notify.quietHours, enabled: true } } }),
        () => page.getByRole("switch", { name: "Quiet hours" }).click(),
      ],
      [
        "channel",
        (s) => ({ ...s, channel: "dev" }),
        () => block(page, "updates").getByRole("button", { name: "Dev (every change)" }).click(),
      ],
    ];
    const expected: Settings[] = [];
    for (const [, edit, act] of edits) {
      settings = await expect_save(edit(settings));
      expected.push(settings);
      await act();
      await expect.poll(() => settings_sent()).toEqual(expected);
    }

    const from = page.getByLabel("From", { exact: true });
    await from.fill("");
    await from.blur();
    await expect.poll(() => from.inputValue()).toBe(settings.notify.quietHours.from);
    expect(await settings_sent()).toEqual(expected);

    settings = await expect_save({ ...settings, notify: { ...settings.notify, quietHours: { ...settings.notify.quietHours, from: "06:30" } } });
    await from.fill("06:30");
    await expect.poll(() => settings_sent()).toEqual([...expected, settings]);
  });

  it("keeping saved reads 7 days saves keepDays 7 and reads the cache figures again", async () => {
    const page = await open_settings();
    await expect.poll(() => block(page, "cache").locator("[data-fact='size']").innerText()).toBe("2.4 MB · 42 saved reads");
    const reads = (await calls_of("cache_info")).length;
    await suite.session?.answer("cache_info", { value: { ...CACHE, rows: 30, file_bytes: 1_500_000 } });
    const next = await expect_save({ ...start_settings(), cache: { keepDays: 7 } });
    await block(page, "cache").getByRole("button", { name: "7 days" }).click();
    await expect.poll(() => settings_sent()).toEqual([next]);
    await expect.poll(() => block(page, "cache").locator("[data-fact='size']").innerText()).toBe("1.5 MB · 30 saved reads");
    expect((await calls_of("cache_info")).length).toBe(reads + 1);
  });
});

describe("moving around", () => {
  it("a route with a section jumps there at once and marks it", async () => {
    const page = await open_settings();
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "settings", section: "updates" }));
    await expect.poll(() => active_title(page)).toBe("Updates");
    const offset = await block(page, "updates").evaluate((element) => {
      const scroller = element.closest(".content") ?? document.documentElement;
      return element.getBoundingClientRect().top - scroller.getBoundingClientRect().top;
    });
    expect(Math.abs(offset)).toBeLessThan(40);
    // Past the jump's silence the spy agrees: the section is where scrolling left it.
    await page.waitForTimeout(1300);
    expect(await active_title(page)).toBe("Updates");
  });

  it("without scrollend, as in WebKitGTK, a wheel scroll right after a jump marks where the wheel left the page", async () => {
    // Listeners of scrollend are never called, and the engine does not claim to have it.
    const no_scrollend = `
      for (const proto of [Window.prototype, Document.prototype, HTMLElement.prototype]) delete proto.onscrollend;
      const add = EventTarget.prototype.addEventListener;
      EventTarget.prototype.addEventListener = function (type, ...rest) {
        if (type !== "scrollend") add.call(this, type, ...rest);
      };`;
    const page = await open_settings("light", [no_scrollend]);
    // The jump lands at once, so the wheel comes well within its silence.
    await page.emulateMedia({ reducedMotion: "reduce" });
    const content = await page.locator(".content").boundingBox();
    await page.getByRole("navigation", { name: "Settings sections" }).getByRole("button", { name: "Updates" }).click();
    expect(await active_title(page)).toBe("Updates");
    // Back to the top, where the first section is in view.
    await page.mouse.move((content?.x ?? 0) + 400, (content?.y ?? 0) + 300);
    await page.mouse.wheel(0, -20_000);
    await expect.poll(() => page.locator(".content").evaluate((scroller) => scroller.scrollTop)).toBe(0);
    await expect.poll(() => active_title(page)).toBe("Studios & accounts");
  });

  it("a new language draws the page anew on the settings screen, not on the portfolio", async () => {
    const page = await open_settings();
    await block(page, "appearance").getByRole("button", { name: "Türkçe", exact: true }).click();
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe("tr");
    await page.waitForSelector(".set-screen");
    expect(await page.getByRole("navigation", { name: "Buradasınız" }).innerText()).toContain("Ayarlar");
  });

  it("a new language keeps the page where it was, with the chosen button under the pointer and focused", async () => {
    const page = await open_settings();
    // Brought there by a route with a section, then scrolled on as a person does: the language buttons well down the view.
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "settings", section: "updates" }));
    await expect.poll(() => active_title(page)).toBe("Updates");
    await page.locator(".content").evaluate((scroller) => {
      const section = scroller.querySelector("#set-appearance")!;
      scroller.scrollBy({ top: section.getBoundingClientRect().top - scroller.getBoundingClientRect().top - 300, behavior: "instant" });
    });
    const turkish = block(page, "appearance").getByRole("button", { name: "Türkçe", exact: true });
    const before = await turkish.boundingBox();
    await turkish.click();
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe("tr");
    await block(page, "appearance").getByRole("heading", { name: "Görünüm" }).waitFor();
    const after = await turkish.boundingBox();
    // Within a pixel: the content scrolls by whole pixels.
    expect(Math.abs((after?.y ?? 0) - (before?.y ?? Infinity))).toBeLessThan(1);
    expect(await turkish.evaluate((button) => button === document.activeElement)).toBe(true);
  });

  it("search narrows the sections, Enter jumps to the first, and the very bottom marks Reset", async () => {
    const page = await open_settings();
    const search = page.getByRole("searchbox", { name: "Search settings" });
    await search.fill("quiet hours");
    await expect.poll(() => nav_titles(page)).toEqual(["Notifications"]);
    await search.fill("zzzz-nothing");
    await page.getByText("No setting matches").waitFor();
    await search.fill("saved reads");
    await expect.poll(async () => (await nav_titles(page)).length).toBeGreaterThan(1);
    const first = (await nav_titles(page))[0];
    await search.press("Enter");
    await expect.poll(() => active_title(page)).toBe(first);
    await search.press("Escape");
    await expect.poll(async () => (await nav_titles(page)).length).toBe(12);

    await page.locator(".content").evaluate((scroller) => scroller.scrollTo({ top: scroller.scrollHeight, behavior: "instant" }));
    await expect.poll(() => active_title(page)).toBe("Reset");
  });

  it("search reads what the fields show, marks a section it leaves, and without a match leaves no footer", async () => {
    const settings = start_settings();
    const quiet = { enabled: true, from: "08:00", to: "07:15" };
    const page = await open_settings("light", [], { ...settings, notify: { ...settings.notify, quietHours: quiet } });
    expect(await active_title(page)).toBe("Studios & accounts");
    const search = page.getByRole("searchbox", { name: "Search settings" });
    await search.fill("08:00");
    await expect.poll(() => nav_titles(page)).toEqual(["Notifications"]);
    // The marked section went with the search: the one left in view is marked instead.
    await expect.poll(() => active_title(page)).toBe("Notifications");
    await search.fill("zzzz-nothing");
    await page.getByText("No setting matches").waitFor();
    expect(await page.locator(".set-footer").count()).toBe(0);
    await search.press("Escape");
    await expect.poll(() => page.locator(".set-footer").count()).toBe(1);
  });
});

describe("updates and reset", () => {
  it("shows the check's answer and the install's progress, which goes when the install ends", async () => {
    const page = await open_settings();
    const answer: UpdateInfo = { current: "1.2.0", channel: "stable", available: "1.3.0", notes: "Faster reads.", date: null };
    await suite.session?.answer("update_check", { value: answer });
    const updates = block(page, "updates");
    await updates.getByRole("button", { name: "Check for updates" }).click();
    await expect.poll(() => updates.locator(".set-update-answer").innerText()).toBe("ferroquill 1.3.0 is available. Faster reads.");

    await suite.session?.answer("update_install", { held: true });
    await updates.getByRole("button", { name: "Install 1.3.0…" }).click();
    await expect.poll(() => updates.getByRole("button", { name: "Check for updates" }).isDisabled()).toBe(true);
    await suite.session?.emit("update-progress", { received: 512, total: 1024 });
    await updates.getByText("Downloading the update… 50%").waitFor();
    await suite.session?.settle("update_install", { error: { code: -1, message: "signature does not match" } });
    await updates.getByText("signature does not match").waitFor();
    expect(await updates.getByText("Downloading the update…").count()).toBe(0);
    expect(await (await calls_of("update_install")).map((call) => call.args)).toEqual([{ version: "1.3.0" }]);
  });

  it.each([
    { confirmed: false, case: "a reset the user declines keeps the page's storage and the workspace" },
    { confirmed: true, case: "a confirmed reset clears the page's storage and the preferences in use, reloads the workspace and opens the welcome guide" },
  ])("$case", async ({ confirmed }) => {
    const page = await open_settings("dark");
    await suite.session?.answer("app_reset", { value: confirmed });
    const workspace_reads = (await calls_of("workspace_get")).length;
    const stored = () => page.evaluate(() => localStorage.length);
    expect(await stored()).toBeGreaterThan(0);
    await block(page, "reset").getByRole("button", { name: "Reset the app" }).click();
    await expect.poll(async () => (await calls_of("app_reset")).length).toBe(1);
    if (confirmed) {
      await page.getByRole("dialog").waitFor();
      await page.getByText("ferroquill desktop was reset").waitFor();
      expect(await stored()).toBe(0);
      expect((await calls_of("workspace_get")).length).toBeGreaterThan(workspace_reads);
      // The preferences in use went with the stored ones: the dark theme is gone, and closing the
      // guide stores the defaults, seen, instead of what was in use before.
      expect(await page.evaluate(() => document.documentElement.dataset["theme"] ?? null)).toBeNull();
      await page.keyboard.press("Escape");
      await expect.poll(() => page.getByRole("dialog").count()).toBe(0);
      await expect
        .poll(() => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? "null"), PREFS_KEY))
        .toEqual({ theme: "system", motion: "system", lang: "system", onboarded: true });
    } else {
      await page.waitForTimeout(300);
      expect(await stored()).toBeGreaterThan(0);
      expect(await page.getByRole("dialog").count()).toBe(0);
      expect(await page.evaluate(() => document.documentElement.dataset["theme"])).toBe("dark");
      expect((await calls_of("workspace_get")).length).toBe(workspace_reads);
    }
  });
});

describe("dependencies", () => {
  it("marks a tool that is found but too old as the dependencies screen does, not with an ok dot", async () => {
    const page = await open_settings();
    const line = (name: string) => block(page, "dependencies").locator(".set-tools li", { hasText: name });
    expect(await line("ffmpeg").first().locator(".side-dot-inline").getAttribute("class")).toContain("tone-warn");
    expect(await line("ffmpeg").first().innerText()).toContain("Too old (needs 5.1)");
    expect(await line("git").locator(".side-dot-inline").getAttribute("class")).toContain("tone-ok");
  });
});

describe("the pairing table", () => {
  const SINGLES = 40;
  const rows_of = (page: Page) => page.locator(".set-pair-table tbody tr[data-key]");

  async function open_pairing(singles = SINGLES): Promise<Page> {
    const page = await open_main_page(suite, { clock: "running", answers: { cache_info: { value: CACHE }, store_apps_cached: { value: unpaired_store_apps(suite.fixture, singles) } } });
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "settings" }));
    await page.locator(`.set-pair-table[aria-rowcount="${2 * singles + 1}"]`).waitFor();
    return page;
  }

  const pair_select = (page: Page, name: string) => page.getByRole("combobox", { name: `Pair ${name} with` });
  const options_of = (page: Page, name: string) => pair_select(page, name).locator("option").allTextContents();

  it("gives a select its choices when it is pressed or reached by key, and pairs the app picked with the keys", async () => {
    const page = await open_pairing();
    await pair_select(page, "Tally Sheet 9").waitFor();
    expect(await page.locator(".set-pair-table option").count()).toBe(await page.locator(".set-pair-table select").count());
    expect(await page.locator("#set-pairing").innerText()).toContain("Pair with");

    await pair_select(page, "Tally Sheet 7").click();
    const offered = await options_of(page, "Tally Sheet 7");
    expect(offered).toHaveLength(31);
    expect(offered.slice(1)).toEqual(offered.slice(1).map(() => expect.stringMatching(/^Pixel Quest \d+ · org\.pixelfarm\.quest\d+$/)));
    await page.keyboard.press("Escape");

    // From the select above by Tab: focus alone fills the next one, and a key picks its first choice.
    await pair_select(page, "Tally Sheet 8").focus();
    await page.keyboard.press("Tab");
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Pair Tally Sheet 9 with");
    const first = (await options_of(page, "Tally Sheet 9"))[1]!;
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => calls_of("overrides_set")).toHaveLength(1);
    const [sent] = (await calls_of("overrides_set")).map((call) => (call.args as { overrides: Overrides }).overrides);
    const account = (kind: string) => suite.fixture.accounts.find((entry) => entry.kind === kind)!.id;
    expect(sent!.pairs).toEqual([{ ios: `ios:${account("apple")}:7100000009`, android: `android:${account("play")}:${first.split(" · ")[1]}` }]);
  });

  it("of a hundred rows and more draws those near the view, each with its place among all, and the search finds one not drawn", async () => {
    const page = await open_pairing(60);
    await pair_select(page, "Tally Sheet 0").waitFor();
    // The margins around the view come a frame later; then the drawn rows stop changing.
    await expect.poll(async () => (await rows_of(page).count()) > 10).toBe(true);
    const drawn = await rows_of(page).evaluateAll((rows) => rows.map((row) => Number(row.getAttribute("aria-rowindex"))));
    expect(drawn.length).toBeLessThan(60);
    // Below the header row, the first rows and the last, wherever the view is.
    expect(drawn.slice(0, 3)).toEqual([2, 3, 4]);
    expect(drawn.at(-1)).toBe(121);
    expect(await page.getByText("Tally Sheet 50", { exact: true }).count()).toBe(0);

    const search = page.getByRole("searchbox", { name: "Search settings" });
    await search.fill("tally sheet 50");
    await expect.poll(() => nav_titles(page)).toEqual(["App pairing & ignore list"]);
    await search.fill("tally sheet 50 zzzz");
    await page.getByText("No setting matches").waitFor();
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const page = await open_settings();
    await block(page, "cache").locator("[data-fact='size']").getByText("saved reads").waitFor();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_settings(theme);
    await page.waitForSelector(`html[data-theme='${theme}'] .set-screen`);
    await page.screenshot({ path: `${SCREENSHOTS}/settings-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
