// The game services tab on the main page over the sample store: Star Run's Game Center and Play
// Games Services against its config, a status with an unreadable Game Center, a Play side without
// a project id and the API turned off, a sync through the confirmed write, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { type FixtureApp } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { JsonObject } from "./support/sample_store";
import type { Outcome } from "./support/scripted_host";
import { confirm_answers, game_sync_write } from "./support/tool_writes";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

function star_run(): FixtureApp {
  const found = suite.fixture.apps.find((entry) => entry.app.slug === "star-run" && entry.portfolio.kind === "folder");
  if (!found) throw new Error("no Star Run folder in the fixture");
  return found;
}

/** Star Run's stored status with some members replaced, as a saved read. */
function saved_status(change: (status: JsonObject) => JsonObject): Outcome {
  const status = structuredClone(star_run().app.reads["games.status"]?.data) as JsonObject;
  const result = { ok: true, outcome: "ok", exitCode: 0, command: "ferroquill games status", output: "", data: change(status) };
  return value({ value: result, at: suite.fixture.now.toISOString() });
}

async function open_tab(options: Partial<TabPageOptions> = {}): Promise<Page> {
  return open_app_tab(suite, { appId: star_run().target, tab: "games", ready: ".games-tab .games-column", ...options });
}

const column = (page: Page, title: string) => page.locator(".games-column", { has: page.locator(".games-column-title", { hasText: title }) });
const item_cells = (page: Page, id: string) => page.locator(".games-items tbody tr", { hasText: id }).locator("td");

describe("Star Run's game services", () => {
  it("shows both stores against the config, every item's plan per store and the locale map", async () => {
    const page = await open_tab();
    const center = column(page, "Game Center");
    expect(await center.locator("dt").allTextContents()).toEqual(["On for the app", "App ID capability", "Version 2.5.0", "Leaderboards / achievements"]);
    expect(await center.locator("dd").last().textContent()).toBe("2 of 3 leaderboards · 5 of 6 achievements");
    expect(await center.locator(".games-chips .chip.warn").getAttribute("title")).toBe("Lower the points of one achievement");
    expect(await center.locator(".games-changes").textContent()).toBe(
      "3 change(s) to write: create leaderboard weekly_boss; create achievement ice_master; update achievement first_run: points 5 -> 10",
    );
    const play = column(page, "Play Games Services");
    expect(await play.locator("dd").allTextContents()).toEqual(["812345678901", "games_APP_ID = 812345678901", "3 of 3 leaderboards · 6 of 6 achievements"]);
    expect(await play.getByRole("button", { name: "Sync Play Games" }).isEnabled()).toBe(true);
    expect(await page.locator(".games-links li span").allTextContents()).toEqual(["Game Center in App Store Connect", "Play Games Services"]);

    expect(await item_cells(page, "weekly_boss").allTextContents()).toEqual([
      "weekly_bossLeaderboard",
      "Weekly boss",
      "–",
      "en, deGame Center languages: en-US (Missing), de-DE (Missing)",
      "Missing",
      "In step",
    ]);
    expect(await item_cells(page, "ice_master").first().textContent()).toBe("ice_masterAchievement · hidden until earned");
    expect(await item_cells(page, "first_run").nth(4).locator(".chip").getAttribute("title")).toBe("points");
    const locales = page.locator(".games-locales li");
    expect(await locales.first().textContent()).toBe("tr → trSet");
    // A suggestion: the config language, then the locale the live Game Center has for it and the one to use.
    expect(await locales.nth(1).locator("code").allTextContents()).toEqual(["de", "de", "de-DE"]);
    expect(await locales.nth(1).locator(".chip").textContent()).toBe("Suggested");
    expect(await page.locator(".games-hint").textContent()).toBe("Add to games.localeMap: de: 'de-DE'");
    expect(await axe_violations(page)).toEqual([]);
  });

  it("reads an unreadable Game Center, a Play side without project id and an item only for iOS as such", async () => {
    const target = star_run().target;
    const page = await open_tab({
      cached: [
        {
          match: [target, "games.status", {}],
          outcome: saved_status((status) => {
            const items = status["items"] as JsonObject[];
            return {
              ...status,
              apple: { error: "Game Center could not be read: the key has no access" },
              play: { ...(status["play"] as JsonObject), appId: null, resource: null },
              playApiDisabled: { title: "Google Play Games Services Publishing API", url: "https://console.cloud.google.com/apis/library/gamesconfiguration.googleapis.com" },
              items: items.map((item, index) => (index === 0 ? { ...item, android: false, apple: null } : { ...item, apple: null })),
            };
          }),
        },
      ],
    });
    const notice = page.locator(".games-tab > .notice.bad");
    expect(await notice.locator(".notice-text").textContent()).toBe(
      "Play Games Services API is off. Turn on Google Play Games Services Publishing API in the service account's Google Cloud project, wait a minute, then check again.",
    );
    expect(await notice.getByRole("button", { name: "Check again" }).isEnabled()).toBe(true);

    const center = column(page, "Game Center");
    expect(await center.locator(".games-facts").count()).toBe(0);
    expect(await center.locator("p.small").textContent()).toBe("Game Center could not be read: the key has no access");
    expect(await center.getByRole("button", { name: "Sync Game Center" }).isEnabled()).toBe(true);
    const play = column(page, "Play Games Services");
    expect(await play.locator("dd").first().textContent()).toBe("Not set");
    expect(await play.getByRole("button", { name: "Sync Play Games" }).isDisabled()).toBe(true);

    const rows = page.locator(".games-items tbody tr");
    expect(await rows.locator("td:nth-child(5)").allTextContents()).toEqual(["Not read", "Not read", "Not read", "Not read"]);
    expect(await rows.locator("td:nth-child(6)").allTextContents()).toEqual(["Not on this store", "In step", "In step", "In step"]);
    expect(await axe_violations(page)).toEqual([]);
  });

  it("syncs Game Center through the confirmed write and reads the status again", async () => {
    const star = star_run();
    const declared = suite.fixture.store.methods.find((entry) => entry.method === "apple.game_center")!;
    const written = game_sync_write(suite.fixture.now, declared, star.app, "apple");
    const page = await open_tab({
      clock: "running",
      answers: { write_with_confirm: value(confirm_answers(written).done) },
      calls: [{ match: [star.target, "apple.game_center"], outcome: value(written.dryRun) }],
    });
    await column(page, "Game Center").getByRole("button", { name: "Sync Game Center" }).click();
    // The preview shows what the sync would write before anything is sent.
    await page.getByRole("dialog").getByText("create leaderboard weekly_boss").waitFor();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await page.locator(".toast-title", { hasText: "Game services in step" }).waitFor();
    const writes = ((await suite.session?.args_of("write_with_confirm")) ?? []);
    expect(writes).toMatchObject([{ method: "apple.game_center", projectId: star.target, args: {} }]);
    await expect
      .poll(async () => ((await suite.session?.calls()) ?? []).filter((call) => (call.args as { method?: string }).method === "games.status").length)
      .toBeGreaterThan(0);
  });
});

describe("how it looks", () => {
  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_tab({ theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    // Tall enough for the whole tab: the screen scrolls inside its own area, not the page.
    await page.setViewportSize({ width: 1280, height: 2800 });
    await page.screenshot({ path: `${SCREENSHOTS}/games-tab-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
