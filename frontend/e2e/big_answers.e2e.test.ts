// Tool answers of thousands of elements whose ids repeat, or with texts of a mebibyte: each tab that
// lists them draws a screenful within seconds (it took from half a minute to several minutes when it
// drew every element), each repeated thing once, and counts the rows it left out; a label, code or
// name is drawn cut to a line (laying out a mebibyte of one held a tab for seconds).
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { EDITABLE_LANGUAGES } from "../src/app/editors/editable_project";
import { FIELD_BOX_CUT } from "../src/app/editors/field_rules";
import { DISPLAY_CUT } from "../src/lib/display_cut";
import { DRAWN_ROWS } from "../src/ui/MoreRows";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { grown_answers_script, type Damage } from "./support/damaged_answers";
import { folder_editable } from "./support/folder_editable";
import { use_page_suite } from "./support/page_suite";
import type { Json } from "./support/sample_store";
import { slow_rate } from "./support/slow_pages";
import { tool_result, type ToolRunResult } from "./support/tool_runs";

const suite = use_page_suite();
// Growing and drawing the answers is slow on a busy machine: the limit only catches a page that never draws them.
const DRAWN_WITHIN_MS = 60_000 * slow_rate();
// A label may join a few cut parts (a build's number, version, state and date); the whole of one
// grown text is a hundred times longer.
const LONGEST_LABEL = 5 * DISPLAY_CUT;

/** The folder's editable data with its first language's code grown far past a line, wherever the code is a value. */
function long_language_editable(editable: ToolRunResult): ToolRunResult {
  const data = editable["data"] as { languages: { id: string; apple?: string; play?: string[] }[] };
  const first = data.languages[0];
  if (!first) throw new Error("the fixture's folder has no listing language");
  const codes = new Set([first.id, ...(first.apple ? [first.apple] : []), ...(first.play ?? [])]);
  const long = "x".repeat(1 << 17);
  const lengthen = (json: Json): Json => {
    if (typeof json === "string") return codes.has(json) ? `${json}-${long}` : json;
    if (Array.isArray(json)) return json.map(lengthen);
    if (json === null || typeof json !== "object") return json;
    return Object.fromEntries(Object.entries(json).map(([key, member]) => [key, lengthen(member)]));
  };
  return { ...editable, data: lengthen(editable["data"] as Json) };
}

// The listing files' overview of one language, for the tab that sums them up below its editor.
const LISTINGS = {
  files: { play: "store/play.md", apple: "store/appstore.md" },
  locales: [
    {
      lang: "en-US",
      complete: 1,
      screenshots: 8,
      play: { code: "en-US", fields: [{ field: "title", state: "ok", length: 8, limit: 30, required: true }] },
      apple: { code: "en-US", fields: [{ field: "name", state: "ok", length: 8, limit: 30, required: true }] },
    },
  ],
  problems: ["store/appstore.md [en-US]: keywords is over the limit"],
};

async function open_grown_tab(tab: string, kind: Damage | null, edit = (editable: ToolRunResult) => editable, methods?: readonly string[]): Promise<Page> {
  const folder = app_id(suite.fixture, "star-run", "folder");
  return open_app_tab(suite, {
    appId: folder,
    tab,
    ready: ".app-tabpanel",
    calls: [
      { match: [folder, "project.editable"], outcome: { value: edit(folder_editable(suite.fixture, folder)) } },
      { match: [folder, "project.listings"], outcome: { value: tool_result(LISTINGS) } },
    ],
    init_scripts: kind === null ? [] : [grown_answers_script({ target: folder, kinds: [kind], ...(methods ? { methods } : {}) })],
  });
}

describe("a folder app whose every answer holds lists of 5,000", () => {
  it.each<{ tab: string; rows: string; more: boolean }>([
    { tab: "testflight", rows: ".tf-build", more: false },
    { tab: "listings", rows: ".ls-langs .btn", more: false },
    { tab: "catalog", rows: ".parity-item", more: false },
    { tab: "appinfo", rows: ".decl-types tbody tr:not(.line-gap)", more: false },
    { tab: "prices", rows: ".price-matrix-row", more: false },
    { tab: "games", rows: ".games-items tbody tr:not(.line-gap)", more: true },
    { tab: "art", rows: ".shots-row", more: false },
    { tab: "growth", rows: ".gr-line", more: false },
  ])("draws the $tab tab's rows", async ({ tab, rows, more }) => {
    const page = await open_grown_tab(tab, "lists");
    // Growing the answers inside the page takes its own time on a busy machine.
    await page.waitForSelector(rows, { timeout: DRAWN_WITHIN_MS });
    const drawn = await page.locator(rows).count();
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThanOrEqual(DRAWN_ROWS);
    const counted = await page.locator(".more-rows").allTextContents();
    if (more) expect(counted).toContain(`+${5_000 - DRAWN_ROWS} more`);
    else expect(counted).toEqual([]);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });

  it.each<{ tab: string; list: string; item: string }>([
    { tab: "games", list: ".games-items tbody", item: "tr" },
    { tab: "appinfo", list: ".decl-types tbody", item: "tr" },
    { tab: "appinfo", list: ".decl-privacy tbody", item: "tr" },
    { tab: "appinfo", list: ".decl-questions", item: "li" },
    { tab: "growth", list: ".gr-ppo tbody", item: "tr" },
  ])("draws the $tab tab's $list items in and near the view, and any of them once scrolled to", async ({ tab, list, item }) => {
    const page = await open_grown_tab(tab, "lists");
    const items = page.locator(`${list} > ${item}:not(.line-gap)`);
    await items.first().waitFor({ timeout: DRAWN_WITHIN_MS });
    // The list keeps the height of all its items, the ones not drawn standing as gaps.
    const body = page.locator(list);
    expect(await body.evaluate((element) => element.getBoundingClientRect().height)).toBeGreaterThan(5_000 * 30);
    expect(await items.count()).toBeLessThanOrEqual(100);
    // Into the middle of the list: items are drawn there, between a gap above and one below.
    await body.evaluate((element) => {
      const gaps = [...element.querySelectorAll<HTMLElement>(":scope > .line-gap")];
      gaps.sort((a, b) => b.offsetHeight - a.offsetHeight)[0]?.scrollIntoView({ block: "center" });
    });
    const gap_items = () =>
      body.evaluate((element) => [...element.querySelectorAll<HTMLElement>(":scope > .line-gap")].map((gap) => Math.round(gap.offsetHeight / 30)));
    await expect.poll(async () => (await gap_items()).filter((items_high) => items_high > 1_000).length, { timeout: DRAWN_WITHIN_MS }).toBe(2);
    expect(await items.count()).toBeLessThanOrEqual(100);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });

  it("draws the reviews inbox's cards in and near its view, any of them once scrolled to, and keeps the chosen one drawn", async () => {
    const page = await open_grown_tab("reviews", "lists");
    const cards = page.locator(".rv-card");
    await cards.first().waitFor({ timeout: DRAWN_WITHIN_MS });
    const inbox = page.locator(".rv-inbox-scroll");
    expect(await inbox.evaluate((scroll) => scroll.scrollHeight)).toBeGreaterThan(5_000 * 50);
    expect(await cards.count()).toBeLessThanOrEqual(100);
    const drawn = () => cards.evaluateAll((found) => found.map((card) => Number(card.getAttribute("data-index"))));
    // Scrolled far from the chosen card, the middle of the list is drawn and the chosen card still is.
    // The answer repeats each review hundreds of times, the copies side by side: the chosen card is
    // the first copy of the clicked review, far below the middle of the list for the last card's.
    const last = page.locator(".rv-card[data-index='4999']");
    // The cards measured on the way change the list's height, and with it where its end lies: the
    // scroll goes on to the end until the last card is drawn, as a reader's would.
    await expect
      .poll(
        async () => {
          await inbox.evaluate((scroll) => scroll.scrollTo({ top: scroll.scrollHeight }));
          return last.count();
        },
        { timeout: DRAWN_WITHIN_MS },
      )
      .toBe(1);
    // Dispatched, not a pointer click: the gaps settle as cards are measured, and on a busy machine
    // the card may keep moving longer than a pointer click waits for it to stand still.
    await last.dispatchEvent("click");
    await expect.poll(() => last.getAttribute("aria-selected")).toBe("true");
    await inbox.evaluate((scroll) => scroll.scrollTo({ top: scroll.scrollHeight / 2 }));
    await expect.poll(async () => (await drawn()).some((index) => index > 1_000 && index < 4_000), { timeout: DRAWN_WITHIN_MS }).toBe(true);
    const selected = await page.locator(".rv-card[aria-selected='true']").evaluateAll((found) => found.map((card) => Number(card.getAttribute("data-index"))));
    expect(selected.some((index) => index > 3_000 && index < 4_999)).toBe(true);
    expect((await drawn()).length).toBeLessThanOrEqual(100);
    expect(await page.locator(".crash-msg").count()).toBe(0);
    expect(await axe_violations(page)).toEqual([]);
  });

  it("draws the checks tab's findings in and near the view, every one of its five lists whole, any finding once scrolled to", async () => {
    const page = await open_grown_tab("checks", "lists");
    const findings = page.locator(".check-finding");
    await findings.first().waitFor({ timeout: DRAWN_WITHIN_MS });
    // Fix first, the scan's open and accepted findings, warnings and passed checks: thousands each.
    for (const fold of await page.locator(".checks-tab .check-fold > summary").all()) await fold.click();
    const lists = page.locator(".checks-tab .check-findings");
    await expect.poll(() => lists.count(), { timeout: DRAWN_WITHIN_MS }).toBe(5);
    // The findings near the view come in a frame after the first ones; what was drawn before the lists measured theirs goes.
    await expect.poll(() => findings.count(), { timeout: DRAWN_WITHIN_MS }).toBeLessThanOrEqual(100);
    // No finding is left out: each list keeps the height of all of its findings, those not drawn standing as gaps.
    expect(await page.locator(".checks-tab .more-rows").count()).toBe(0);
    const heights = await lists.evaluateAll((found) => found.map((list) => list.getBoundingClientRect().height));
    expect(heights.filter((height) => height > 1_000 * 30)).toHaveLength(5);
    // Into the middle of the scan's open findings: findings are drawn there, between a gap above and one below.
    const open = page.locator(".checks-tab .ds-sec-body > .check-findings", { has: page.locator(".check-guideline") }).first();
    await open.evaluate((list) => {
      const gaps = [...list.querySelectorAll<HTMLElement>(":scope > .line-gap")];
      gaps.sort((a, b) => b.offsetHeight - a.offsetHeight)[0]?.scrollIntoView({ block: "center" });
    });
    const long_gaps = () => open.evaluate((list) => [...list.querySelectorAll<HTMLElement>(":scope > .line-gap")].filter((gap) => gap.offsetHeight > 300 * 30).length);
    await expect.poll(long_gaps, { timeout: DRAWN_WITHIN_MS }).toBe(2);
    expect(await open.locator(":scope > .check-finding").count()).toBeGreaterThan(0);
    await expect.poll(() => findings.count(), { timeout: DRAWN_WITHIN_MS }).toBeLessThanOrEqual(100);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

describe("a folder app whose every answer holds 5,000 elements of their own, as the stand-in tool grows them", () => {
  // Ids that repeat come together as one; copies with ids of their own are each drawn, or left out.
  // Only the tab's own reads grow: the rest of the app screen is another matter.
  it.each<{ tab: string; method: string; rows: string; within: number; ready?: string }>([
    { tab: "listings", method: "project.listings", rows: ".ls-pages .ls-page", within: 100 },
    { tab: "listings", method: "project.listings", rows: ".ls-render-lang option", within: DRAWN_ROWS + 1, ready: ".ls-render-lang select" },
    { tab: "listings", method: "project.listings", rows: ".ls-overview .notice", within: 100 },
    { tab: "catalog", method: "catalog.diff", rows: ".parity-matrix .parity-item", within: 100 },
    { tab: "testflight", method: "apple.testflight_status", rows: ".tf-groups .tf-group", within: 100 },
    { tab: "testflight", method: "apple.testflight_status", rows: ".tf-builds .tf-build", within: 100 },
    { tab: "games", method: "games.status", rows: ".games-locales li:not(.line-gap)", within: 100 },
    { tab: "games", method: "games.status", rows: ".games-links li:not(.line-gap)", within: 100 },
  ])("draws a bounded part of the $tab tab's $rows", async ({ tab, method, rows, within, ready }) => {
    const page = await open_grown_tab(tab, "copies", undefined, [method]);
    await page.waitForSelector(ready ?? rows, { timeout: DRAWN_WITHIN_MS });
    // What the tab draws once the lists near the view came in a frame after the first ones.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)))));
    const drawn = await page.locator(rows).count();
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThanOrEqual(within);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

/** The folder's editable data with thousands of languages of their own, and a subscription group to name in each. */
function many_languages_editable(editable: ToolRunResult): ToolRunResult {
  const data = editable["data"] as { config: Record<string, unknown>; languages: { id: string }[] };
  const languages = Array.from({ length: 5_000 }, (_, n) => ({ id: `lang-${n}` }));
  const config = { ...data.config, subscriptions: [{ name: "premium", subscriptions: [] }] };
  return { ...editable, data: { ...data, config, languages } };
}

describe("a folder of thousands of languages", () => {
  it("draws the catalog editor's group names in and near the view, the last language's among them", async () => {
    const page = await open_grown_tab("catalog", null, many_languages_editable);
    const names = page.locator(".ed-editor .ed-language");
    await names.first().waitFor({ timeout: DRAWN_WITHIN_MS });
    // The names near the view come in a frame after the first ones.
    await expect.poll(() => names.count(), { timeout: DRAWN_WITHIN_MS }).toBeLessThanOrEqual(100);
    // The editor's most languages, each reachable: the last one is drawn, the ones not drawn stand as gaps of their height.
    expect(await page.locator(".ed-editor .ed-language legend", { hasText: `lang-${EDITABLE_LANGUAGES - 1}` }).count()).toBe(1);
    const list = page.locator(".ed-editor .ed-language-list");
    expect(await list.evaluate((element) => element.getBoundingClientRect().height)).toBeGreaterThan((EDITABLE_LANGUAGES / 6) * 60);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

describe("an app of thousands of TestFlight groups", () => {
  it("makes the testers card's option of each group once the list is about to open, and keeps the one chosen", async () => {
    const page = await open_grown_tab("testflight", "copies", undefined, ["apple.testflight_status"]);
    const select = page.locator(".tf-testers select");
    await select.waitFor({ timeout: DRAWN_WITHIN_MS });
    const options = select.locator("option");
    expect(await options.allTextContents()).toEqual(["Every group in the CSV"]);
    await select.focus();
    await expect.poll(() => options.count(), { timeout: DRAWN_WITHIN_MS }).toBe(5_001);
    const last = (await options.last().getAttribute("value")) ?? "";
    await select.selectOption(last);
    await select.evaluate((element: HTMLSelectElement) => element.blur());
    // Once chosen, a group stays on offer with every other after the list closed.
    expect(await select.evaluate((element: HTMLSelectElement) => element.value)).toBe(last);
    expect(await options.count()).toBe(5_001);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

describe("a folder app whose answers hold texts of a mebibyte", () => {
  // Where each tab draws a label, code or name that the grown texts reach.
  it.each<{ tab: string; labels: string[]; editable?: (editable: ToolRunResult) => ToolRunResult }>([
    { tab: "releases", labels: [".sub-submission .mono-id", ".sub-field option"] },
    { tab: "testflight", labels: [".tf-group-head strong", ".tf-build-line strong", ".tf-testers option"] },
    { tab: "art", labels: [".art-chip", ".art-set-head h4", ".art-set-head code", ".art-name", ".art-bar option"] },
    { tab: "appinfo", labels: [".decl-facts dd", ".decl-question-text strong", ".decl-question-side .chip"] },
    { tab: "catalog", labels: [".parity-id"] },
    { tab: "prices", labels: [".price-matrix-row th button", ".prices-tab .card-title", ".prices-field option", ".rev-table td code"] },
    { tab: "reviews", labels: [".rv-card-title", ".rv-card-foot span", ".rv-detail-head h3", ".rv-detail-meta"] },
    { tab: "games", labels: [".games-facts dt", ".games-facts code", ".games-changes"] },
    { tab: "growth", labels: [".gr-tiles .kpi-sub", ".gr-ppo td", ".gr-ppo .chip"] },
    { tab: "checks", labels: [".check-guideline", ".check-finding-title", ".check-evidence-place", ".check-skill"] },
    // The grown texts reach only the editor's own fields here (drawn whole: they are written back).
    { tab: "listings", labels: [".ls-lang", ".ls-column-head code"], editable: long_language_editable },
  ])("draws the $tab tab's labels cut to a line", async ({ tab, labels, editable }) => {
    const page = editable ? await open_grown_tab(tab, null, editable) : await open_grown_tab(tab, "texts");
    await page.waitForFunction((selectors) => selectors.every((selector) => document.querySelector(selector) !== null), labels, {
      timeout: DRAWN_WITHIN_MS,
    });
    const longest = await page.evaluate(
      (selectors) => selectors.map((selector) => ({ selector, length: Math.max(...[...document.querySelectorAll(selector)].map((element) => element.textContent?.length ?? 0)) })),
      labels,
    );
    expect(longest.filter(({ length }) => length > LONGEST_LABEL)).toEqual([]);
    expect(await page.locator(".crash-msg").count()).toBe(0);
  });
});

describe("an editor field whose saved text is a mebibyte", () => {
  // The folder's config texts are grown: the listings tab's store details show them in text boxes.
  it("shows the text's start read only, edits the whole on request and saves it whole", async () => {
    const page = await open_grown_tab("listings", "texts");
    const box = page.locator("#ed-config-app-copyright");
    await box.waitFor({ timeout: DRAWN_WITHIN_MS });
    const field = page.locator(".ed-field", { has: box });
    expect(await box.evaluate((input: HTMLInputElement) => ({ read_only: input.readOnly, length: input.value.length }))).toEqual({
      read_only: true,
      // The start and an ellipsis.
      length: FIELD_BOX_CUT + 1,
    });
    expect(await field.locator(".ed-was span").textContent()).toBe("Shown cut: 1,048,576 characters in all, kept whole when saved.");
    expect(await axe_violations(page)).toEqual([]);

    // From the box, the keyboard reaches the button; the box then holds the whole text and the focus.
    await box.focus();
    await page.keyboard.press("Tab");
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe("Edit the whole text");
    await page.keyboard.press("Enter");
    await expect.poll(() => box.evaluate((input: HTMLInputElement) => [input.readOnly, input.value.length, document.activeElement === input])).toEqual([
      false,
      1 << 20,
      true,
    ]);
    await page.keyboard.press("End");
    await page.keyboard.type("/");
    await page.getByRole("button", { name: "Review and save" }).click();
    // The review's dry run carries the edit: the typed text is the whole text and the one character.
    const edited = async () => {
      const calls = await suite.session!.args_of<{ method: string; params: { args: { ops: string } } }>("sidecar_call");
      return calls.filter(({ method }) => method === "project.edit").flatMap(({ params }) => JSON.parse(params.args.ops) as { path?: string; value?: string }[]);
    };
    await expect.poll(edited, { timeout: DRAWN_WITHIN_MS }).toHaveLength(1);
    const ops = await edited();
    expect(ops.map(({ path, value }) => [path, value?.length])).toEqual([["app.copyright", (1 << 20) + 1]]);
  });
});
