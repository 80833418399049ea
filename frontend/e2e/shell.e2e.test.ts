// The main page's shell under the common fixture: the side bar, routes from the host, the page's
// keys, the tray summary, accessibility and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { PORTFOLIO_PREFS_KEY } from "../src/screens/portfolio/portfolio_prefs";
import { PREFS_KEY } from "../src/texts/prefs";
import { axe_violations } from "./support/axe";
import { calls_settled, open_session } from "./support/browser";
import { open_main_page } from "./support/app_tab_page";
import { fixture_host } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";


const suite = use_page_suite();

async function open_main(): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: fixture_host(suite.fixture) });
  await suite.session.page.setViewportSize({ width: 1200, height: 800 });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".side-app");
  return suite.session.page;
}

function folder_id(name: string): string {
  const found = suite.fixture.projects.find((project) => project.name === name);
  if (!found) throw new Error(`no folder ${name} in the fixture`);
  return found.id;
}

const side_names = (page: Page) => page.locator(".side-app .side-app-name").allTextContents();
const side_keys = async (page: Page) => (await page.locator(".side-app").evaluateAll((rows) => rows.map((row) => row.getAttribute("data-key"))));
const crumbs = (page: Page) => page.locator("nav.crumbs li").allTextContents();
const current_app = (page: Page) => page.locator(".side-app[aria-current='page']").getAttribute("data-key");
const current_place = (page: Page) => page.locator(".side-place[aria-current='page']").getAttribute("data-screen");

describe("the side bar", () => {
  it("groups every app that is not ignored by its state, in the group order", async () => {
    const page = await open_main();
    await expect.poll(() => page.locator(".side-group").evaluateAll((groups) => groups.map((group) => group.getAttribute("data-group")))).toEqual([
      "attention",
      "progress",
    ]);
    expect((await side_names(page)).sort()).toEqual(["Moon Maps", "Orbit Golf", "Pocket Ledger", "Star Run", "Tide Notes", "Word Garden"]);
    expect(await page.locator(".side-heading .side-count").textContent()).toBe("6");
    // The store-only apps are read under the targets the page gives them, a pair under one.
    const state_of = (name: string) => page.locator(`.side-app:has(.side-app-name:text-is('${name}')) .side-app-state`).textContent();
    await expect.poll(() => Promise.all([state_of("Word Garden"), state_of("Moon Maps")])).toEqual(["Rejected · iOS 1.4.0", "Approved · iOS 4.3.0"]);
  });

  it("keeps the studio filter and the collapsed groups over a reload", async () => {
    const page = await open_main();
    await page.locator("aside").getByRole("button", { name: "Northwind Agency" }).click();
    await expect.poll(() => side_names(page)).toEqual(["Moon Maps"]);
    await page.locator("aside").getByRole("button", { name: "All", exact: true }).click();
    await page.locator("aside").getByRole("button", { name: "Demo Studio" }).click();
    const demo = await side_names(page);
    expect(demo).not.toContain("Moon Maps");
    await page.locator(".side-group[data-group='attention'] .side-group-head").click();
    const shown = await side_names(page);

    await page.reload();
    await page.waitForSelector(".side-group");
    await expect.poll(() => side_names(page)).toEqual(shown);
    expect(await page.locator("aside").getByRole("button", { name: "Demo Studio" }).getAttribute("aria-pressed")).toBe("true");
    expect(await page.locator(".side-group[data-group='attention'] .side-group-head").getAttribute("aria-expanded")).toBe("false");
    // Pressing the chosen studio again shows every app.
    await page.locator("aside").getByRole("button", { name: "Demo Studio" }).click();
    await page.locator(".side-group[data-group='attention'] .side-group-head").click();
    await expect.poll(async () => (await side_names(page)).length).toBe(6);
  });

  it.each([
    ["keeps the tab when the clicked app has it", "growth", ["Portfolio", "Word Garden", "Health", "Growth"]],
    ["opens the releases when the clicked app lacks the tab", "prices", ["Portfolio", "Word Garden", "Release", "Releases"]],
  ])("%s", async (_case, tab, expected) => {
    const page = await open_main();
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "app", appId: folder_id("Star Run"), tab }));
    await expect.poll(() => current_app(page)).toBe(folder_id("Star Run"));
    // A store-only app: no prices, but the growth tab.
    await page.locator(".side-app:has(.side-app-name:text-is('Word Garden'))").click();
    await expect.poll(() => crumbs(page)).toEqual(expected);
  });
});

describe("routes from the host", () => {
  it("follows deep links to the settings and back to the portfolio, and ignores app names", async () => {
    const page = await open_main();
    await suite.session?.emit("deep-link", "settings:updates");
    await expect.poll(() => crumbs(page)).toEqual(["Workspace", "Settings"]);
    expect(await current_place(page)).toBe("settings");
    await suite.session?.emit("deep-link", "app:reviews:1");
    await page.waitForTimeout(100);
    expect(await crumbs(page)).toEqual(["Workspace", "Settings"]);
    await suite.session?.emit("deep-link", "portfolio");
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio"]);
    expect(await current_place(page)).toBe("portfolio");
  });

  it("opens an app's tab named by its section from the tray", async () => {
    const page = await open_main();
    const star = folder_id("Star Run");
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "app", appId: star, tab: "health/growth" }));
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Star Run", "Health", "Growth"]);
    expect(await current_app(page)).toBe(star);
    await page.locator("nav.crumbs").getByRole("button", { name: "Health", exact: true }).click();
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Star Run", "Health", "Health"]);
  });

  it("returns to the portfolio from an app that is not in the list", async () => {
    const page = await open_main();
    await page.keyboard.press("Control+6");
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "app", appId: "gone-app", tab: "releases" }));
    await expect.poll(() => current_place(page)).toBe("portfolio");
  });

  it("reloads the workspace before it opens the folder of a deep link", async () => {
    const page = await open_main();
    const workspace_reads = async () => ((await suite.session?.calls()) ?? []).filter((call) => call.name === "projects_list").length;
    const before = await workspace_reads();
    await suite.session?.emit("deep-link-folder", folder_id("Tide Notes"));
    await expect.poll(() => crumbs(page)).toEqual(["Portfolio", "Tide Notes", "Release", "Releases"]);
    expect(await workspace_reads()).toBeGreaterThan(before);
  });
});

describe("the screen area", () => {
  it("says it is loading while a screen's code is on its way, then shows the screen", async () => {
    const page = await open_main();
    // The app folders' code is held back until the loading sign has been seen.
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route(/\/assets\/FoldersScreen-[^/]+\.js$/, async (route) => {
      await held;
      await route.continue();
    });
    await page.keyboard.press("Control+2");
    const sign = page.locator("#content .screen-loading[role=status]");
    await sign.waitFor();
    expect(await page.locator("#content").innerText()).toBe("Loading");
    release();
    await page.locator("#content h1").waitFor();
    expect(await sign.count()).toBe(0);
  });
});

describe("when the stores were read", () => {
  it("is told alike by the top bar, the portfolio's head, table and workspace panel and the side bar as time goes by", async () => {
    const page = await open_main_page(suite, { clock: "fake", storage: { [PORTFOLIO_PREFS_KEY]: JSON.stringify({ layout: "table" }) } });
    const told = () =>
      Promise.all([
        page.locator(".top-stamp").innerText(),
        page.locator(".pf-screen .ds-ph-sub").innerText(),
        page.locator(".ds-sec-sub", { hasText: "Release state from the stores" }).innerText(),
        page.locator(".pf-workspace div", { hasText: "Stores read" }).locator("dd").innerText(),
        page.locator(".side-foot-line.muted").innerText(),
      ]);
    const ending = (when: string) => expect.stringMatching(new RegExp(` ${when.replace(".", "\\.")}$`));
    const agreeing = (when: string) => ["Stores read " + when, ending(when), ending(when), when, ending(when)];
    await expect.poll(told).toEqual(agreeing("1 hr. ago"));
    await page.clock.fastForward("01:00:00");
    await expect.poll(told).toEqual(agreeing("2 hr. ago"));
  });

  it("is the last finished read's while a refresh, its stores' part done, still reads an app", async () => {
    const star = folder_id("Star Run");
    const hold_star_run = (host: ScriptedHostConfig) => {
      for (const entry of host.keyed?.["sidecar_call"]?.entries ?? []) if (entry.match[0] === star) entry.outcome = { held: true };
    };
    const page = await open_main_page(suite, { edit_host: hold_star_run });
    await page.getByRole("button", { name: "Refresh all" }).click();
    await expect.poll(() => page.locator(".reader-text").innerText()).toMatch(/^Reading \d+ of \d+/);
    await expect.poll(async () => (await suite.session!.args_of<{ live: boolean }>("portfolio_status")).some((args) => args.live)).toBe(true);
    await calls_settled(suite.session!);
    expect(await page.locator(".reader-text").innerText()).toMatch(/^Reading/);
    expect([await page.locator(".side-foot-line.muted").innerText(), await page.locator(".pf-screen .ds-ph-sub").innerText()]).toEqual([
      "Stores read 1 hr. ago",
      expect.stringMatching(/ · stores read 1 hr\. ago$/),
    ]);
  });
});

describe("the command-line tool in the foot", () => {
  it("is said not to run as soon as the host tells it ended, and to run once the next reads started it", async () => {
    const page = await open_main();
    const cli_line = () => page.locator(".side-foot-line").first().innerText();
    await expect.poll(cli_line).toMatch(/^CLI (.+ )?running$/);
    // The start's reads were answered by the tool that ran then.
    await calls_settled(suite.session!);
    const status_reads = async () => (await suite.session!.calls()).filter((call) => call.name === "sidecar_status").length;
    const asked = await status_reads();

    expect(await suite.session!.emit("sidecar-stopped", null)).toBe(1);
    await expect.poll(cli_line).toBe("CLI not running");
    expect(await page.locator(".side-foot-line .side-dot-inline").first().getAttribute("class")).toContain("tone-bad");
    await calls_settled(suite.session!);
    expect(await status_reads()).toBe(asked);

    await page.getByRole("button", { name: "Refresh all" }).click();
    await expect.poll(cli_line).toMatch(/^CLI (.+ )?running$/);
    expect(await status_reads()).toBe(asked + 1);
  });
});

describe("the welcome guide", () => {
  it("opens on a first start without folders or accounts, and closing it marks the guide as seen", async () => {
    suite.session = await open_session(suite.browser, { host: fixture_host(suite.fixture, { answers: { projects_list: { value: [] }, accounts_list: { value: [] } } }) });
    const { page } = suite.session;
    await page.goto(`${suite.server.origin}/index.html`);
    await page.waitForSelector("[role=dialog]");
    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator("[role=dialog]").count()).toBe(0);
    const stored = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? "{}") as { onboarded?: boolean }, PREFS_KEY);
    expect(stored.onboarded).toBe(true);
    await page.reload();
    await page.waitForSelector("html[data-booted='1'] .side");
    await page.waitForTimeout(300);
    expect(await page.locator("[role=dialog]").count()).toBe(0);
  });
});

describe("the page's keys", () => {
  it("open the portfolio and the workspace screens with mod+1 to mod+6", async () => {
    const page = await open_main();
    const places: string[] = [];
    for (const digit of [2, 3, 4, 5, 6, 1]) {
      await page.keyboard.press(`Control+${digit}`);
      places.push((await current_place(page)) ?? "");
    }
    expect(places).toEqual(["apps", "accounts", "ignored", "dependencies", "settings", "portfolio"]);
  });

  it("ask the host to quit with mod+Q, also from a text field and over the palette", async () => {
    const page = await open_main();
    await page.keyboard.press("Control+q");
    await expect.poll(() => suite.session!.args_of("app_quit")).toHaveLength(1);
    await page.keyboard.press("Control+6");
    await page.getByRole("searchbox").first().focus();
    await page.keyboard.press("Control+q");
    await expect.poll(() => suite.session!.args_of("app_quit")).toHaveLength(2);
    await page.keyboard.press("Control+k");
    await page.locator("[role=dialog]").first().waitFor();
    await page.keyboard.press("Control+q");
    await expect.poll(() => suite.session!.args_of("app_quit")).toHaveLength(3);
  });

  it("walk the side bar's apps with Alt+Down, wrapping at the end", async () => {
    const page = await open_main();
    const keys = await side_keys(page);
    const visited: (string | null)[] = [];
    for (let step = 0; step <= keys.length; step += 1) {
      await page.keyboard.press("Alt+ArrowDown");
      visited.push(await current_app(page));
    }
    expect(visited).toEqual([...keys, keys[0]]);
  });
});

describe("menu buttons", () => {
  // A tooltip shows below the pointer, where the button's menu opens: it must not lie over the menu.
  it.each([
    ["the top bar's Export", 1, (page: Page) => page.locator(".top").getByRole("button", { name: "Export" }), "Save what this screen shows as a file (CSV or Markdown)"],
    ["a studio's More", 3, (page: Page) => page.locator(".acc-studio-actions").first().getByRole("button", { name: "More actions" }), "More actions"],
  ] as const)("%s drops its tooltip while its menu is open", async (_name, digit, locate, hint) => {
    const page = await open_main();
    await page.keyboard.press(`Control+${digit}`);
    const button = locate(page);
    // An empty title shows no tooltip.
    const looks = async () => [(await button.getAttribute("title")) || "no tooltip", await button.getAttribute("aria-expanded")];
    expect(await looks()).toEqual([hint, "false"]);
    await button.click();
    await page.getByRole("menu").waitFor();
    expect(await looks()).toEqual(["no tooltip", "true"]);
    await page.keyboard.press("Escape");
    await page.getByRole("menu").waitFor({ state: "detached" });
    expect(await looks()).toEqual([hint, "false"]);
  });
});

describe("the tray", () => {
  it("gets the summary of the apps that are not ignored", async () => {
    await open_main();
    const summaries = async () =>
      ((await suite.session?.calls()) ?? []).filter((call) => call.name === "tray_update").map((call) => call.args as { summary: { apps: { name: string }[] } });
    await expect.poll(async () => (await summaries()).length).toBeGreaterThan(0);
    const last = (await summaries()).at(-1);
    expect(last?.summary.apps.map((app) => app.name).sort()).toEqual(["Moon Maps", "Orbit Golf", "Pocket Ledger", "Star Run", "Tide Notes", "Word Garden"]);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations in the shell", async () => {
    const page = await open_main();
    // A screen with its heading: the portfolio draws nothing yet.
    await page.keyboard.press("Control+6");
    await page.waitForSelector("#content h1");
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"])("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_main();
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, JSON.stringify({ theme, onboarded: true })] as const);
    await page.reload();
    await page.waitForSelector(`html[data-theme='${theme}'] .side-app`);
    await page.screenshot({ path: `${SCREENSHOTS}/shell-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
