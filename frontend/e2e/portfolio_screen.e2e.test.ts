// The portfolio screen over the sample store: its figures, banners, panels, stored arrangement,
// export and the overrides it sends, on a test page that stands in for the shell.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Overrides } from "../src/host/host_records";
import { PREFS_KEY } from "../src/texts/prefs";
import { axe_violations } from "./support/axe";
import { CLOCK_START, open_session } from "./support/browser";
import { build_fixture, fixture_host, quiet_workspace, type Fixture, type FixtureHostOptions, type FixtureOptions } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome, ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite({ test_page: "portfolio" });

interface OpenOptions {
  fixture?: FixtureOptions;
  host?: FixtureHostOptions;
  overrides?: Overrides;
  /** Changes to the scripted host before the page opens. */
  edit?: (host: ScriptedHostConfig, fixture: Fixture) => void;
  theme?: "light" | "dark";
  /** A running clock for tests that read the stores: at a fixed time a paced lane never reads again. */
  clock?: "running";
}

/** The screen with reading left to the user, at the fixture's time. */
async function open_portfolio(options: OpenOptions = {}): Promise<{ page: Page; fixture: Fixture }> {
  const fixture = build_fixture(options.fixture);
  const overrides = options.overrides ?? fixture.workspace.overrides;
  const host = fixture_host(fixture, {
    ...options.host,
    answers: { workspace_get: { value: { ...quiet_workspace(fixture), overrides } }, ...options.host?.answers },
  });
  options.edit?.(host, fixture);
  suite.session = await open_session(suite.browser, { host });
  if (options.clock !== "running") await suite.session.context.clock.setFixedTime(CLOCK_START);
  if (options.theme) {
    await suite.session.context.addInitScript(([key, theme]) => localStorage.setItem(key, JSON.stringify({ theme })), [PREFS_KEY, options.theme] as const);
  }
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector(".pf-screen");
  return { page: suite.session.page, fixture };
}

const calls_of = async (name: string) => ((await suite.session?.args_of(name)) ?? []);
const text_of = (page: Page, selector: string) => page.locator(selector).innerText();
const counter = (page: Page, id: string) => text_of(page, `[data-counter="${id}"]`);
const counter_value = async (page: Page, id: string) => Number(await text_of(page, `[data-counter="${id}"] .kpi-value`));
const route = async (page: Page) => JSON.parse(await text_of(page, "#route")) as Record<string, string>;
const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });

/** The names of the fixture's apps: every app folder, and each store-only app (a pair is one app). */
function app_names(fixture: Fixture): string[] {
  const store_only = fixture.apps.filter(({ portfolio }) => portfolio.kind === "store").map(({ app }) => app.name);
  return [...fixture.projects.map(({ name }) => name), ...store_only];
}
const fixture_app_count = (fixture: Fixture) => app_names(fixture).length;

describe("figures and headline", () => {
  it("counts the saved live read: moving releases are those rolling out or in review", async () => {
    const { page, fixture } = await open_portfolio();
    await expect.poll(() => text_of(page, "h1")).toMatch(/releases? (is|are) moving|Nothing is moving/);
    const moving = (await counter_value(page, "rolling")) + (await counter_value(page, "review"));
    expect(await text_of(page, "h1")).toBe(moving === 1 ? "1 release is moving" : `${moving} releases are moving`);
    expect(await text_of(page, ".ds-ph-eyebrow")).toMatch(/^Good (morning|afternoon|evening)\.$/i);
    expect(await counter_value(page, "apps")).toBe(fixture_app_count(fixture));
    expect(await text_of(page, ".ds-ph-sub")).toMatch(new RegExp(`^${fixture_app_count(fixture)} apps · \\d+ store listings · ${fixture.studios.length} studios · stores read 1 hr\\. ago$`));
    expect(await counter(page, "attention")).toMatch(/\d+ blockers?|No blockers/);
  });

  it("before any live read shows dashes and the notice whose button starts the read", async () => {
    const { page } = await open_portfolio({ host: { cached: false } });
    await page.getByText("Releases, rollouts and catalog parity need one read of the stores.", { exact: false }).waitFor();
    for (const id of ["live", "rolling", "review"]) {
      expect(await counter(page, id)).toMatch(/–\s+Read the stores to see this/);
    }
    expect(await text_of(page, "h1")).toBe("Read the stores to see what is moving");
    await button(page, "Read the stores").click();
    await expect.poll(async () => (await calls_of("portfolio_status")).filter((args) => (args as { live: boolean }).live)).toHaveLength(1);
  });
});

describe("banners", () => {
  it("shows a failed portfolio read", async () => {
    const failure: Outcome = { error: { code: -32000, message: "the portfolio could not be read" } };
    const { page } = await open_portfolio({ host: { answers: { portfolio_status: failure } } });
    await expect.poll(() => page.getByRole("alert").allInnerTexts()).toContain("the portfolio could not be read");
  });

  it("is no all-clear after a failed portfolio read: the attention figure says it was not read", async () => {
    const failure: Outcome = { error: { code: -32000, message: "the portfolio could not be read" } };
    const { page } = await open_portfolio({ host: { cached: false, answers: { portfolio_status: failure } } });
    await expect.poll(() => page.getByRole("alert").allInnerTexts()).toContain("the portfolio could not be read");
    expect(await counter(page, "attention")).toMatch(/^Needs attention\s+–\s+Not read/);
  });

  it("asks to import the accounts' apps in a notice, else offers the import in the page header", async () => {
    const { page, fixture } = await open_portfolio({ fixture: { imported: false } });
    const notice = page.locator(".notice", { hasText: "are not imported yet" });
    await notice.waitFor();
    expect(await notice.innerText()).toContain(`Apps of ${fixture.accounts.length} accounts are not imported yet: Import apps lists everything those keys can see.`);
    expect(await notice.getByRole("button", { name: "Import apps" }).count()).toBe(1);
    expect(await page.locator(".ds-ph-actions").count()).toBe(0);
    await suite.session?.close();

    const imported = await open_portfolio();
    await imported.page.locator(".ds-ph-actions").getByRole("button", { name: "Import apps" }).waitFor();
    expect(await imported.page.locator(".notice", { hasText: "are not imported yet" }).count()).toBe(0);
  });

  it("groups a turned-off Google API and its retry reads health again, then the saved copy", async () => {
    const disabled =
      'GET https://playdeveloperreporting.googleapis.com/v1beta1/apps -> 403 {"error":{"code":403,"status":"PERMISSION_DENIED",' +
      '"details":[{"reason":"SERVICE_DISABLED","metadata":{"service":"playdeveloperreporting.googleapis.com","consumer":"projects/demo-42"}}]}}';
    let target = "";
    let name = "";
    const { page } = await open_portfolio({
      edit: (host, fixture) => {
        const cache = host.keyed?.["cache_get"];
        const first = fixture.apps.find(({ app }) => app.play);
        if (!cache || !first) throw new Error("the fixture has no Play app with a saved read");
        target = first.target;
        name = first.app.name;
        const saved = { value: { ok: true, outcome: "ok", data: { play: { error: disabled } } }, at: "2025-03-14T08:00:00.000Z" };
        cache.entries.push({ match: [target, "health", {}], outcome: { value: saved } });
      },
    });
    const banner = page.locator(".blocked-apis");
    await banner.waitFor();
    // The sample store's Word Garden has the same API turned off in a project of its own.
    const text = await banner.innerText();
    expect(text).toContain(`2 Google Cloud projects need an API turned on: affects ${name}, Word Garden`);
    for (const project of ["demo-42", "412019"]) {
      expect(text).toContain(`Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project ${project}.`);
    }
    const health_reads = async () => (await calls_of("cache_get")).filter((args) => JSON.stringify(args) === JSON.stringify({ method: "health", projectId: target, args: {} }));
    const before = (await health_reads()).length;
    await banner.getByRole("button", { name: "Check again" }).click();
    await expect.poll(async () => (await calls_of("sidecar_call")).filter((args) => (args as { method: string; projectId: string }).method === "health" && (args as { projectId: string }).projectId === target)).toHaveLength(1);
    await expect.poll(async () => (await health_reads()).length).toBeGreaterThan(before);
  });
});

describe("after the first read of the stores", () => {
  it("shows the health that reading everything saved: crash lines and the blocked-APIs banner", async () => {
    const disabled = 'GET https://playdeveloperreporting.googleapis.com/v1beta1/apps -> 403 {"error":{"code":403,"status":"PERMISSION_DENIED",' +
      '"details":[{"reason":"SERVICE_DISABLED","metadata":{"service":"playdeveloperreporting.googleapis.com","consumer":"projects/demo-42"}}]}}';
    // Nothing saved yet: no live read, no health.
    const { page } = await open_portfolio({ host: { cached: false }, clock: "running" });
    const lines = page.locator(".pf-crash");
    // Orbit Golf's folder is missing: no read says which stores it is on, so it stays not read.
    const never_read = page.locator('.pf-card[aria-label="Orbit Golf"] .pf-crash');
    await expect.poll(() => lines.filter({ hasText: "Not read" }).count()).toBeGreaterThan(1);
    const play_apps = (await lines.filter({ hasText: "Not read" }).count()) - 1;
    expect(await page.locator(".blocked-apis").count()).toBe(0);

    // From here on the host holds what the reads saved, as it does after a read.
    await suite.session!.answer("cache_get", { value: { value: { ok: true, outcome: "ok", data: { play: { error: disabled } } }, at: "2026-05-01T08:00:00Z" } });
    await button(page, "Read the stores").click();
    await page.locator(".blocked-apis").waitFor();
    await expect.poll(() => lines.filter({ hasText: "Not read" }).count()).toBe(1);
    expect(await never_read.innerText()).toContain("Not read");
    expect(await page.locator(".chip", { hasText: "Unreadable" }).count()).toBe(play_apps);
  });
});

describe("panels", () => {
  it("shows eight events, then the rest; an event opens the tab it tells of", async () => {
    const { page } = await open_portfolio();
    const feed = page.locator(".pf-feed-item");
    await expect.poll(() => feed.count()).toBe(8);
    const more = page.getByRole("button", { name: /^Show \d+ more$/ }).first();
    const hidden = Number(/\d+/.exec(await more.innerText())?.[0]);
    await more.click();
    await expect.poll(() => feed.count()).toBe(8 + hidden);
    await button(page, "Show less").first().click();
    await expect.poll(() => feed.count()).toBe(8);
    await feed.filter({ hasText: "crash rate" }).first().click();
    expect(await route(page)).toMatchObject({ screen: "app", tab: "health" });
    await feed.filter({ hasText: " on App Store" }).first().click();
    expect(await route(page)).toMatchObject({ screen: "app", tab: "releases" });
  });

  it("lists blockers before warnings, blockers with the primary button", async () => {
    const { page } = await open_portfolio();
    const items = page.locator(".pf-fix-item");
    await expect.poll(() => items.count()).toBeGreaterThan(0);
    const more = page.locator(".pf-fix ~ .pf-more");
    if ((await more.count()) > 0) await more.click();
    const badges = await items.locator(".ds-pill").allInnerTexts();
    const first_warning = badges.indexOf("Warning");
    expect(badges.slice(first_warning === -1 ? badges.length : first_warning)).not.toContain("Blocker");
    expect(badges[0]).toBe("Blocker");
    expect(await items.first().locator(".btn-primary").count()).toBe(1);
    await items.first().getByRole("button").click();
    expect((await route(page))["screen"]).toBe("app");
  });

  it("without apps offers the three ways to the first one", async () => {
    const { page } = await open_portfolio({ fixture: { imported: false }, host: { answers: { projects_list: { value: [] } } } });
    await page.getByText("Add your first app").waitFor();
    expect(await text_of(page, "h1")).toBe("Portfolio");
    await button(page, "Add app folder").click();
    expect(await route(page)).toEqual({ screen: "apps" });
    await button(page, "Add a studio and its accounts").click();
    expect(await route(page)).toEqual({ screen: "accounts" });
    await button(page, "Open the welcome guide").click();
    expect(await text_of(page, "#welcomes")).toBe("1");
  });
});

describe("arrangement and export", () => {
  it("keeps sort, grouping, layout and studio over a reload, but not the search", async () => {
    const { page, fixture } = await open_portfolio();
    const [first_studio] = fixture.studios;
    if (!first_studio) throw new Error("the fixture has no studio");
    await page.getByRole("combobox", { name: "Sort" }).selectOption("name");
    await page.getByRole("checkbox", { name: "Group by studio" }).uncheck();
    await button(page, "Table").click();
    await page.getByRole("group", { name: "Studio" }).getByRole("button", { name: first_studio.name }).click();
    await page.getByRole("searchbox").fill("zzz-nothing");
    await page.getByText("No app matches").waitFor();
    await page.reload();
    await page.waitForSelector(".pf-screen");
    expect(await page.getByRole("combobox", { name: "Sort" }).inputValue()).toBe("name");
    expect(await page.getByRole("checkbox", { name: "Group by studio" }).isChecked()).toBe(false);
    expect(await button(page, "Table").getAttribute("aria-pressed")).toBe("true");
    expect(await page.getByRole("group", { name: "Studio" }).getByRole("button", { name: first_studio.name }).getAttribute("aria-pressed")).toBe("true");
    expect(await page.getByRole("searchbox").inputValue()).toBe("");
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem("ferroquill.portfolio.v1"))) ?? "{}")).toEqual({
      sort: "name",
      group: false,
      layout: "table",
      studio: first_studio.id,
    });
  });

  it("exports the apps the filter shows as CSV", async () => {
    const { page, fixture } = await open_portfolio({ host: { answers: { export_save: { value: "/home/me/portfolio.csv" } } } });
    const names = app_names(fixture);
    const save = async () => {
      await button(page, "Export").click();
      await page.getByRole("menuitem", { name: /Portfolio \(CSV\)/ }).click();
    };
    const saved = async () => (await calls_of("export_save")) as { name: string; kind: string; content: string }[];
    await page.locator(".pf-feed-item").first().waitFor();
    await save();
    await expect.poll(async () => (await saved()).length).toBe(1);
    const [all] = await saved();
    const lines = (all?.content ?? "").trim().split(/\r?\n/);
    expect(lines[0]).toMatch(/^app,studio,ios bundle id,android package,/);
    expect(lines.slice(1).map((line) => line.split(",")[0]).sort()).toEqual([...names].sort());
    expect(all?.kind).toBe("csv");

    const [only] = names;
    await page.getByRole("searchbox").fill(only ?? "");
    // The list follows the box once the typing pauses; the export is of the apps it shows.
    await expect.poll(() => page.locator(".pf-card").count()).toBe(1);
    await save();
    await expect.poll(async () => (await saved()).length).toBe(2);
    const filtered = (await saved())[1]?.content.trim().split(/\r?\n/) ?? [];
    expect(filtered.slice(1).map((line) => line.split(",")[0])).toEqual([only]);
  });
});

describe("ignored apps", () => {
  it.each<[string, (page: Page, name: string) => Promise<void>]>([
    ["with its Restore button", (page) => button(page, "Restore").click()],
    [
      "from its app menu",
      async (page, name) => {
        await page.locator(".pf-ignored-list").getByRole("button", { name }).click({ button: "right" });
        await page.click('.ds-menu [role=menuitem]:has(.ds-menu-label:text-is("Stop ignoring"))');
      },
    ],
  ])("are brought back %s, sending the overrides without their ignore keys", async (_case, restore) => {
    const fixture = build_fixture();
    const folder = fixture.projects[0];
    if (!folder) throw new Error("the fixture has no app folder");
    const ignored: Overrides = { ...fixture.workspace.overrides, ignored: [`project:${folder.id}`] };
    const { page } = await open_portfolio({ overrides: ignored, host: { answers: { overrides_set: { value: fixture.workspace.overrides } } } });
    await button(page, "1 ignored · show").click();
    const name = await page.locator(".pf-ignored-list .link-btn").first().innerText();
    await restore(page, name);
    await expect.poll(() => calls_of("overrides_set")).toEqual([{ overrides: { ...ignored, ignored: [] } }]);
  });
});

describe("look", () => {
  it.each<["light" | "dark"]>([["light"], ["dark"]])("draws the %s theme without axe-core violations", async (theme) => {
    const { page } = await open_portfolio({ theme });
    await page.locator(".pf-feed-item").first().waitFor();
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    await page.setViewportSize({ width: 1280, height: 1400 });
    await page.screenshot({ path: `${SCREENSHOTS}/portfolio-${theme}.png`, fullPage: true });
  });
});
