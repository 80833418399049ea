// The listings tab on the main page: a folder's listing editor (typing with the preview and the
// checks, undo and redo, one save in key order, pushes that wait while edits are pending) above the
// overview of its listing files, and the live editor of a store app without a folder.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { tool_result } from "./support/tool_runs";

const SAVE_FIRST = "Save your edits first: the store gets what the files hold.";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

const EN_APPLE = { name: "Star Run", subtitle: "Endless space runner", promotionalText: "Season two is here.", keywords: "runner,space,arcade", description: "Run.", whatsNew: "" };

/** Star Run's folder: English on both stores, and a Spanish language that Play serves under two codes. */
function editable(folder_config: unknown) {
  return {
    config: folder_config,
    contact: null,
    limits: { play: { title: 30, short: 80, full: 4000, whatsNew: 500 }, apple: { name: 30, subtitle: 30, promotionalText: 170, keywords: 100, description: 4000, whatsNew: 4000 } },
    languages: [
      { id: "en-US", apple: "en-US", play: ["en-US"] },
      { id: "es", apple: "es-MX", play: ["es-ES", "es-419"] },
      { id: "ar", play: ["ar"], rtl: true },
    ],
    play: [
      { language: "en-US", lang: "en-US", values: { title: "Star Run", short: "Run through space.", full: "A runner.", whatsNew: "" }, exists: true, codes: ["en-US"] },
      { language: "es", lang: "es-ES", values: { title: "Star Run", short: "Corre.", full: "Corre." }, exists: true, status: "draft", codes: ["es-ES"] },
      { language: "es", lang: "es-419", values: {}, exists: false, codes: ["es-419"] },
      { language: "ar", lang: "ar", values: { title: "ستار رن", short: "اركض", full: "اركض" }, exists: true, codes: ["ar"] },
    ],
    apple: [
      { language: "en-US", lang: "en-US", values: EN_APPLE, exists: true, codes: ["en-US"] },
      { language: "es", lang: "es-MX", values: { name: "Star Run" }, exists: true, codes: ["es-MX"] },
    ],
    files: { config: "ferroquill.config.json", play: "store/listing.md", apple: "store/appstore.md" },
    git: { repo: false, uncommitted: [] },
    appName: "Star Run",
    appleName: "Star Run",
    allowPlatformMentions: [],
  };
}

const field = (name: string, state: string, length: number, limit: number, required = true) => ({ field: name, state, length, limit, required });
const LISTINGS = {
  files: { play: "store/listing.md", apple: "store/appstore.md" },
  locales: [
    {
      lang: "en-US",
      rtl: false,
      complete: 1,
      screenshots: 8,
      play: { code: "en-US", fields: [field("title", "ok", 8, 30), field("short", "ok", 79, 80), field("full", "ok", 9, 4000), field("whatsNew", "empty-optional", 0, 500, false)] },
      apple: { code: "en-US", fields: [field("name", "ok", 8, 30), field("subtitle", "ok", 20, 30), field("promotionalText", "ok", 19, 170), field("keywords", "over", 104, 100), field("description", "ok", 5, 4000)] },
    },
    { lang: "ar", rtl: true, complete: 0.5, screenshots: null, play: { code: "ar", fields: [field("title", "ok", 6, 30), field("short", "missing", 0, 80)] }, apple: null },
  ],
  problems: ["store/appstore.md [en-US]: keywords is over the limit"],
};

const PLAN = {
  changes: [{ what: "apple en-US subtitle", from: "Endless space runner", to: "Run the stars" }],
  issues: [],
  files: [{ rel: "store/appstore.md", created: false, masked: false, diff: ["+ [en-US] subtitle: \"Run the stars\""] }],
  errors: 0,
};

/** The folder with the Spanish App Store listing under es-ES, a code Google Play uses for Spanish too. */
function spanish_under_one_code(folder_config: unknown) {
  const value = editable(folder_config);
  return {
    ...value,
    languages: value.languages.map((language) => (language.id === "es" ? { ...language, apple: "es-ES" } : language)),
    apple: value.apple.map((entry) => (entry.language === "es" ? { ...entry, lang: "es-ES", codes: ["es-ES"] } : entry)),
  };
}

async function open_folder_listings(theme?: "light" | "dark", folder_editable: (config: unknown) => unknown = editable): Promise<Page> {
  const folder = app_id(suite.fixture, "star-run", "folder");
  const demo = suite.fixture.store.folders.find((entry) => entry.folder.endsWith("star-run"));
  return open_app_tab(suite, {
    appId: folder,
    tab: "listings",
    ready: "#ed-listing-apple-en-US-subtitle",
    ...(theme ? { theme } : {}),
    calls: [
      { match: [folder, "project.editable"], outcome: value(tool_result(folder_editable(demo?.config ?? {}))) },
      { match: [folder, "project.listings"], outcome: value(tool_result(LISTINGS)) },
      { match: [folder, "project.edit"], outcome: value(tool_result(PLAN, "1 changes in 1 files")) },
    ],
    answers: {
      write_with_confirm: value({ confirmed: true, stage: "done", dryRun: tool_result(PLAN, "plan"), result: tool_result(PLAN, "1 changes in 1 files") }),
    },
  });
}

const tool_calls = async (method: string) =>
  (await suite.session!.calls()).filter((call) => call.name === "sidecar_call" && (call.args as { method: string }).method === method).map((call) => call.args);

describe("the folder listing editor", () => {
  it("shows typed text in the preview and the checks, with undo and redo, and holds the pushes back", async () => {
    const page = await open_folder_listings();
    const apple = page.locator(".ls-column[data-store='apple']");
    const subtitle = page.locator("[data-edit='listing:apple:en-US:subtitle']");
    await page.fill("#ed-listing-apple-en-US-subtitle", "Run the stars");
    await expect.poll(() => apple.locator(".ls-preview-sub").textContent()).toBe("Run the stars");
    expect(await subtitle.locator(".ed-count").textContent()).toBe("13 / 30");
    expect(await page.locator(".ed-save .chip").first().textContent()).toBe("1 unsaved change");
    expect(await page.locator(".ls-lang[aria-pressed='true'] .ed-dot").getAttribute("title")).toBe("1 unsaved change");
    expect(await page.locator(".ed-blocked").allTextContents()).toEqual([SAVE_FIRST, SAVE_FIRST]);
    expect(await page.locator(".card", { hasText: "Listing texts" }).locator(".notice").first().textContent()).toContain("Pulling rewrites the listing files");

    // A required field emptied is an error under that field.
    await page.fill("#ed-listing-apple-en-US-keywords", "");
    await expect.poll(() => page.locator("[data-edit='listing:apple:en-US:keywords'] .ed-issues li.error").textContent()).toBe("en-US: keywords is required");
    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => page.inputValue("#ed-listing-apple-en-US-keywords")).toBe(EN_APPLE.keywords);
    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => page.inputValue("#ed-listing-apple-en-US-subtitle")).toBe(EN_APPLE.subtitle);
    expect(await page.locator(".ed-blocked").count()).toBe(0);
    await page.getByRole("button", { name: "Redo" }).click();
    await expect.poll(() => page.inputValue("#ed-listing-apple-en-US-subtitle")).toBe("Run the stars");

    // The version box names what the App Store push sends.
    const apple_push = page.locator(".ed-push[data-method='apple.listing'] button").first();
    await page.fill("#ls-apple-version", "2.4.0.1");
    await expect.poll(() => apple_push.isDisabled()).toBe(true);
    await page.fill("#ls-apple-version", " 2.6 ");
    await expect.poll(() => apple_push.textContent()).toContain("App Store 2.6: preview");
    expect(await apple_push.isDisabled()).toBe(false);
  });

  it("shows the line breaks of a description in the preview, and markup as the text it is", async () => {
    const page = await open_folder_listings();
    await page.fill("#ed-listing-play-en-US-full", "Run through space.\n\n<b>Collect stars</b>\nDodge comets.");
    const description = page.locator(".ls-column[data-store='play'] .ls-preview-desc");
    expect(await description.innerText()).toBe("Run through space.\n\n<b>Collect stars</b>\nDodge comets.");
    expect(await description.locator("b").count()).toBe(0);
  });

  it.each<[string, (page: Page) => Promise<void>, string]>([
    ["a written section, above which the pull note appears", async () => {}, "#ed-listing-apple-en-US-subtitle"],
    [
      "a new section, whose notice of what to fill in would go",
      async (page) => {
        await page.locator(".ls-langs").first().getByRole("button", { name: "es", exact: true }).click();
        await page.locator(".ls-play-codes").getByRole("button", { name: "es-419" }).click();
      },
      "#ed-listing-play-es-419-title",
    ],
  ])("keeps the field still under the pointer at the first letter typed into %s", async (_case, choose, field) => {
    const page = await open_folder_listings();
    await choose(page);
    await page.click(field);
    const before = await page.locator(field).boundingBox();
    await page.keyboard.type("R");
    await page.locator(".ed-save .chip", { hasText: "1 unsaved change" }).waitFor();
    expect(await page.locator(field).boundingBox()).toEqual(before);
  });

  it("offers each Play code of a language, keeps a new section unchecked and lays right-to-left languages out so", async () => {
    const page = await open_folder_listings();
    await page.locator(".ls-langs").first().getByRole("button", { name: "es" }).click();
    const codes = page.locator(".ls-play-codes");
    expect(await codes.getByRole("button").allTextContents()).toEqual(["es-ES", "es-419"]);
    expect(await page.locator(".ls-column[data-store='play'] .chip").textContent()).toBe("Machine draft, not reviewed");
    await codes.getByRole("button", { name: "es-419" }).click();
    const play = page.locator(".ls-column[data-store='play']");
    expect(await play.locator(".notice").textContent()).toContain("es-419 has no section in the listing file yet.");
    expect(await play.locator(".ed-issues").count()).toBe(0);
    await page.fill("#ed-listing-play-es-419-short", "Corre");
    // Once typed into, the section is checked, and the language's dot counts edits of any of its codes.
    expect(await play.locator("[data-edit='listing:play:es-419:full'] .ed-issues li.error").textContent()).toBe("es-419: the full description is required");
    expect(await page.locator(".ls-langs").first().locator(".ls-lang[aria-pressed='true'] .ed-dot").getAttribute("title")).toBe("1 unsaved change");

    await page.locator(".ls-langs").first().getByRole("button", { name: "ar" }).click();
    await expect.poll(() => page.locator(".ls-columns").getAttribute("dir")).toBe("rtl");
    expect(await page.locator(".notice", { hasText: "Right-to-left language." }).count()).toBe(1);
  });

  it("counts each Play code's own edits, and keeps the code picked when its language is pressed again", async () => {
    const page = await open_folder_listings(undefined, spanish_under_one_code);
    const languages = page.locator(".ls-langs").first();
    const codes = page.locator(".ls-play-codes");
    // By its text: a button's name grows by its dot's label once it has edits.
    const button = (group: Locator, code: string) => group.locator(".ls-lang", { hasText: new RegExp(`^${code}$`) });
    const unsaved = (group: Locator, code: string) => button(group, code).locator(".ed-dot").getAttribute("title");
    await button(languages, "es").click();
    await page.fill("#ed-listing-play-es-ES-short", "Corre rápido");
    await page.fill("#ed-listing-apple-es-ES-subtitle", "Corre rápido");
    await expect.poll(() => unsaved(languages, "es")).toBe("2 unsaved changes");
    expect(await unsaved(codes, "es-ES")).toBe("1 unsaved change");

    await button(codes, "es-419").click();
    await page.waitForSelector("#ed-listing-play-es-419-title");
    await button(languages, "es").click();
    expect(await codes.locator(".ls-lang[aria-pressed='true']").textContent()).toBe("es-419");
    expect(await page.locator("#ed-listing-play-es-419-title").count()).toBe(1);
  });

  it("reviews and saves the area's edits in key order, then lets the pushes go", async () => {
    const page = await open_folder_listings();
    await page.fill("#ed-listing-apple-en-US-subtitle", "Run the stars");
    await page.fill("#ed-config-app-copyright", "2027 Demo Studio");
    await page.getByRole("button", { name: "Review and save" }).click();
    await page.waitForSelector(".ed-plan");
    // The review comes into view where it opens, not screens below the bar that asked for it.
    await expect.poll(() => page.locator(".ed-plan").evaluate((plan) => {
      const box = plan.getBoundingClientRect();
      return box.top < window.innerHeight && box.bottom > 0;
    })).toBe(true);
    const ops = JSON.stringify([
      { kind: "config", path: "app.copyright", value: "2027 Demo Studio" },
      { kind: "listing", store: "apple", lang: "en-US", field: "subtitle", value: "Run the stars" },
    ]);
    const folder = app_id(suite.fixture, "star-run", "folder");
    expect(await tool_calls("project.edit")).toEqual([{ method: "project.edit", projectId: folder, params: { args: { ops } }, job: null }]);
    await page.locator(".ed-plan").getByRole("button", { name: "Save to the app folder" }).click();
    await page.locator(".ed-save .muted", { hasText: "No unsaved changes" }).waitFor();
    const writes = (await suite.session!.args_of("write_with_confirm"));
    expect(writes).toMatchObject([{ method: "project.edit", projectId: folder, args: { ops } }]);
    expect(await page.locator(".ed-blocked").count()).toBe(0);
    expect(suite.session?.console_errors).toEqual([]);
  });

  it("sums up the listing files below the editor", async () => {
    const page = await open_folder_listings();
    await page.waitForSelector(".ls-overview .ls-pages");
    expect(await page.locator(".ls-overview .kpi-value").allTextContents()).toEqual(["2", "75 %", "2", "8"]);
    expect(await page.locator(".ls-overview .kpi.tone-bad .kpi-label").textContent()).toBe("To fix");
    expect(await page.locator(".ls-overview .notice").first().textContent()).toContain("keywords is over the limit");
    const apple_page = page.locator(".ls-pages[data-store='apple'] .ls-page").first();
    expect(await apple_page.locator(".chip").allTextContents()).toEqual(["1 to fix"]);
    expect(await apple_page.locator(".ls-gauge-row:has-text('Keywords') .ls-gauge-text").textContent()).toBe("4 over");
    expect(await apple_page.locator(".ls-ring").textContent()).toBe("80%");
    // A language with only a Google Play section shows on the Google Play card only.
    expect(await page.locator(".ls-pages[data-store='play'] .ls-page").count()).toBe(2);
    expect(await page.locator(".ls-pages[data-store='apple'] .ls-page").count()).toBe(1);
    const short = page.locator(".ls-pages[data-store='play'] .ls-page").first().locator(".ls-gauge-row:has-text('Short')");
    expect(await short.getAttribute("class")).toContain("tone-warn");
  });

  it("heads the Store page with the fields the figures count to fix and the problems listed below them", async () => {
    const page = await open_folder_listings();
    await page.waitForSelector(".ls-overview .ls-pages");
    const to_fix = await page.locator(".ls-overview .kpi.tone-bad .kpi-value").textContent();
    const listed = await page.locator(".ls-overview .ls-problems .notice").count();
    expect([to_fix, listed]).toEqual(["2", 1]);
    await expect.poll(() => page.locator(".section-next[role='status']").textContent()).toBe(`${to_fix} fields to fix · ${listed} listing problem`);
  });
});

const LIVE = {
  play: [{ language: "en-US", title: "Word Garden", short: "Grow words.", full: "A word game." }],
  apple: { locales: [{ locale: "en-US", values: { name: "Word Garden", subtitle: "Grow words", promotionalText: "", keywords: "word,garden", description: "A word game.", whatsNew: "" } }], editable: false },
  errors: {},
};

const LIVE_SET = tool_result({ diff: ["en-US subtitle: \"Grow words\" -> \"Grow more words\""], blockers: [] }, "apple en-US subtitle");

async function open_store_only(): Promise<Page> {
  const target = app_id(suite.fixture, "word-garden", "store");
  const page = await open_app_tab(suite, {
    appId: target,
    tab: "listings",
    calls: [
      { match: [target, "listing.live"], outcome: value(tool_result(LIVE)) },
      { match: [target, "listing.set"], outcome: value(LIVE_SET) },
    ],
    answers: { write_with_confirm: value({ confirmed: true, stage: "done", dryRun: LIVE_SET, result: LIVE_SET }) },
  });
  await page.getByRole("button", { name: "Read the stores" }).click();
  await page.waitForSelector("#ed-listing-apple-en-US-subtitle");
  return page;
}

describe("the store-only listing editor", () => {
  it("lets only name, subtitle and promotional text change without a version in preparation, and pushes changed fields", async () => {
    const page = await open_store_only();
    expect(await page.locator(".notice", { hasText: "No App Store version is being prepared" }).count()).toBe(1);
    for (const [name, disabled] of [["name", false], ["subtitle", false], ["promotionalText", false], ["keywords", true], ["description", true], ["whatsNew", true]] as const) {
      expect(await page.isDisabled(`#ed-listing-apple-en-US-${name}`), name).toBe(disabled);
    }
    // Play shows no what's new on the live texts.
    expect(await page.locator("#ed-listing-play-en-US-whatsNew").count()).toBe(0);
    const push = page.locator(".ls-column[data-store='apple'] .ed-push button").first();
    expect(await push.isDisabled()).toBe(true);
    await page.fill("#ed-listing-apple-en-US-subtitle", "Grow more words");
    await expect.poll(() => push.isDisabled()).toBe(false);
    // Pushing goes to the store straight away: pending edits do not block it.
    expect(await page.locator(".ed-blocked").count()).toBe(0);
    await push.click();
    await page.waitForSelector(".ed-preview");
    const target = app_id(suite.fixture, "word-garden", "store");
    expect(await tool_calls("listing.set")).toEqual([
      { method: "listing.set", projectId: target, params: { args: { store: "apple", lang: "en-US", fields: JSON.stringify({ subtitle: "Grow more words" }) } }, job: null },
    ]);
    expect(await page.locator(".ed-preview pre").textContent()).toContain("Grow more words");

    // Once the store took it, the pushed text is the saved one: nothing stays pending.
    await page.locator(".ed-preview").getByRole("button", { name: "Apply to the store" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await page.locator(".ed-preview").waitFor({ state: "detached" });
    const writes = (await suite.session!.args_of("write_with_confirm"));
    expect(writes).toMatchObject([{ method: "listing.set", projectId: target, args: { store: "apple", lang: "en-US" } }]);
    expect(await page.locator(".ls-lang .ed-dot").count()).toBe(0);
    expect(await push.isDisabled()).toBe(true);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations with a pending edit", async () => {
    const page = await open_folder_listings();
    await page.fill("#ed-listing-apple-en-US-subtitle", "Run the stars");
    await page.waitForSelector(".ls-overview .ls-pages");
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_folder_listings(theme);
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.waitForSelector(".ls-overview .ls-pages");
    await page.fill("#ed-listing-apple-en-US-subtitle", "Run the stars");
    await page.screenshot({ path: `${SCREENSHOTS}/listings-tab-${theme}.png`, animations: "disabled", fullPage: true });
    await page.locator(".ls-overview").screenshot({ path: `${SCREENSHOTS}/listings-overview-${theme}.png`, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
