// The ignored apps screen on the main page under the common fixture with a folder ignored on one
// store, a store-only app and an account ignored: the rows, the overrides a restore sends, Restore
// all, accessibility and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Account, Overrides, StoreAppsEntry } from "../src/host/host_records";
import { open_main_page } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { quiet_workspace } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

function star_run_id(): string {
  const found = suite.fixture.projects.find((project) => project.name === "Star Run");
  if (!found) throw new Error("no Star Run folder in the fixture");
  return found.id;
}

/** The ignore entries of the store-only Word Garden: one per store app it is made of. */
function word_garden_keys(): string[] {
  // A store-only target is "store:" and its sides joined by ";"; a side's key is its first three parts.
  const keys = suite.fixture.apps
    .filter(({ app, portfolio }) => app.name === "Word Garden" && portfolio.kind === "store")
    .flatMap(({ target }) => target.replace(/^store:/, "").split(";"))
    .map((side) => `app:${side.split(":").slice(0, 3).join(":")}`);
  if (keys.length === 0) throw new Error("no store-only Word Garden in the fixture");
  return keys;
}

function northwind(): Account {
  const found = suite.fixture.accounts.find((account) => account.label.includes("Northwind"));
  if (!found) throw new Error("no Northwind account in the fixture");
  return found;
}

function ignoring(ignored: string[]): Overrides {
  return { ...suite.fixture.workspace.overrides, ignored };
}

async function open_ignored(overrides: Overrides, theme: "light" | "dark" = "light", store_apps?: StoreAppsEntry[]): Promise<Page> {
  const page = await open_main_page(suite, {
    theme,
    clock: "running",
    viewport: { width: 1200, height: 800 },
    answers: {
      workspace_get: { value: { ...quiet_workspace(suite.fixture), overrides } },
      ...(store_apps ? { store_apps_cached: { value: store_apps } } : {}),
    },
  });
  await page.keyboard.press("Control+4");
  await page.waitForSelector(".ig-screen");
  return page;
}

const overrides_sent = async () =>
  ((await suite.session?.calls()) ?? []).filter((call) => call.name === "overrides_set").map((call) => (call.args as { overrides: Overrides }).overrides);
const section = (page: Page, title: string) => page.locator("section", { has: page.getByRole("heading", { name: title, exact: true }) });
const row = (page: Page, name: string) => page.locator(".ig-row", { hasText: name });
const row_names = (page: Page, title: string) => section(page, title).locator(".ig-row .ig-name").allInnerTexts();
const buttons_of = (page: Page, name: string) => row(page, name).locator(".ig-actions button").allInnerTexts();

const EVERYTHING = () => [`project:${star_run_id()}:ios`, ...word_garden_keys(), `account:${northwind().id}`];

describe("the ignored apps and accounts", () => {
  it("lists each with the ways back, and a side restore sends the list without that side", async () => {
    const page = await open_ignored(ignoring(EVERYTHING()));
    await expect.poll(() => row_names(page, "Apps")).toEqual(["Star Run", expect.stringMatching(/^Word Garden\s*Store only$/)]);
    expect(await section(page, "Apps").locator(".ds-sec-sub").innerText()).toBe("2 ignored");
    // Only the Android side is left to show; the App Store side has its button instead.
    expect(await row(page, "Star Run").locator(".ig-side").allInnerTexts()).toEqual(["com.demostudio.starrun"]);
    expect(await row(page, "Star Run").locator(".ig-side img").getAttribute("class")).toContain("sm-googleplay");
    expect(await buttons_of(page, "Star Run")).toEqual(["Stop ignoring App Store"]);
    expect(await buttons_of(page, "Word Garden")).toEqual(["Restore"]);

    const account = northwind();
    const apps = suite.fixture.storeApps.find((entry) => entry.account === account.id)?.entry?.value.apps.length ?? 0;
    expect(await row_names(page, "Accounts")).toEqual([account.label]);
    expect(await row(page, account.label).locator(".ig-line").innerText()).toBe(`App Store Connect team key · ${apps} ${apps === 1 ? "app" : "apps"}`);

    const after = ignoring([...word_garden_keys(), `account:${account.id}`]);
    await suite.session?.answer("overrides_set", { value: after });
    await row(page, "Star Run").getByRole("button", { name: "Stop ignoring App Store" }).click();
    await expect.poll(() => overrides_sent()).toEqual([after]);
    await expect.poll(() => row_names(page, "Apps")).toEqual([expect.stringMatching(/^Word Garden/)]);
  });

  it("Restore all empties the ignore list, and the screen says nothing is ignored", async () => {
    const page = await open_ignored(ignoring(EVERYTHING()));
    await suite.session?.answer("overrides_set", { value: ignoring([]) });
    await page.getByRole("button", { name: "Restore all" }).click();
    await expect.poll(() => overrides_sent()).toEqual([ignoring([])]);
    await page.getByText("Nothing is ignored").waitFor();
    // One section holds the line, as the lists did.
    expect(await page.locator(".ig-screen section.ds-sec").allInnerTexts()).toEqual([
      "Nothing is ignored Ignore an app from its page (or a whole account in Studios & accounts) to keep test apps and old titles out of the way.",
    ]);
    expect(await page.getByRole("button", { name: "Restore all" }).count()).toBe(0);
    expect(await page.locator(".ig-row").count()).toBe(0);
  });
});

describe("an ignored account's saved app list of an unexpected shape", () => {
  /** The fixture's saved app lists with the ignored account's list holding `value`. */
  const saved_with = (value: unknown): StoreAppsEntry[] =>
    suite.fixture.storeApps.map((entry) =>
      entry.account === northwind().id ? ({ account: entry.account, entry: { value, at: suite.fixture.now.toISOString() } } as StoreAppsEntry) : entry,
    );
  const app = { id: "6450000999", bundleId: "com.northwind.kept", name: "Kept" };

  it.each<[string, unknown, number]>([
    ["without apps", {}, 0],
    ["with apps null", { apps: null }, 0],
    ["with apps a number", { apps: 3 }, 0],
    ["with apps an object", { apps: { [app.id]: app } }, 0],
    ["that is a list itself", [app], 0],
    ["that is null", null, 0],
    ["with elements that are no apps", { apps: [app, 7, null, "x"] }, 1],
  ])("a list %s counts the apps it holds and keeps the way back", async (_case, value, apps) => {
    const page = await open_ignored(ignoring([`account:${northwind().id}`]), "light", saved_with(value));
    const account = northwind();
    await expect.poll(() => row_names(page, "Accounts")).toEqual([account.label]);
    expect(await row(page, account.label).locator(".ig-line").innerText()).toBe(`App Store Connect team key · ${apps} ${apps === 1 ? "app" : "apps"}`);
    await suite.session?.answer("overrides_set", { value: ignoring([]) });
    await row(page, account.label).getByRole("button", { name: "Restore" }).click();
    await expect.poll(() => overrides_sent()).toEqual([ignoring([])]);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const page = await open_ignored(ignoring(EVERYTHING()));
    await page.waitForSelector(".ig-row");
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_ignored(ignoring(EVERYTHING()), theme);
    await page.waitForSelector(`html[data-theme='${theme}'] .ig-row`);
    await page.screenshot({ path: `${SCREENSHOTS}/ignored-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
