// The more tools tab on the main page over the sample store: the groups of what the tool announces,
// the search, the stored layout, a read run at once with typed arguments and a write through the
// dry run and the confirmation, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_app_tab, type KeyedEntry } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { tool_methods_result } from "./support/tool_methods";
import { confirm_answers, recorded_write } from "./support/tool_writes";

const REGISTER = { method: "apple.adhoc_register", args: { name: "QA iPhone", udid: "00008110-000A" } };

const suite = use_page_suite();

function star_run() {
  const found = suite.fixture.apps.find((entry) => entry.app.slug === "star-run" && entry.portfolio.kind === "folder");
  if (!found || found.portfolio.kind !== "folder") throw new Error("no Star Run folder in the fixture");
  return { target: found.target, app: found.app, name: found.portfolio.name };
}

function register_write() {
  const declared = suite.fixture.store.methods.find((entry) => entry.method === REGISTER.method);
  if (!declared) throw new Error(`the tool does not announce ${REGISTER.method}`);
  const star = star_run();
  return recorded_write(suite.fixture.now, declared, star.app, star.name, REGISTER.args);
}

const value = (answer: unknown): Outcome => ({ value: answer });

interface OpenOptions {
  theme?: "light" | "dark";
  /** Methods the tool leaves out of its announcement. */
  unannounced?: string[];
  storage?: Record<string, string>;
}

function open_tools(options: OpenOptions = {}): Promise<Page> {
  const star = star_run();
  // A later entry of a match wins over the fixture's.
  const calls: KeyedEntry[] = [{ match: [star.target, REGISTER.method, REGISTER.args], outcome: value(register_write().dryRun) }];
  if (options.unannounced) {
    const kept = suite.fixture.store.methods.filter((entry) => !options.unannounced?.includes(entry.method));
    calls.push({ match: [null, "system.methods"], outcome: value(tool_methods_result(suite.fixture.now, kept)) });
  }
  return open_app_tab(suite, {
    appId: star.target,
    tab: "tools",
    ready: ".tool-group-head",
    calls,
    answers: { write_with_confirm: value(confirm_answers(register_write()).done) },
    viewport: { width: 1200, height: 900 },
    ...(options.theme ? { theme: options.theme } : {}),
    ...(options.storage ? { storage: options.storage } : {}),
  });
}

const tool_calls = async () =>
  (await suite.session!.calls())
    .filter((call) => call.name === "sidecar_call")
    .map((call) => call.args as { method: string; projectId: string | null; params: { args?: unknown } | null; job: string | null });
const method_card = (page: Page, title: string) => page.getByRole("article", { name: title });

describe("the groups and the search", () => {
  it("lists what the tool announces in the fixed groups, one open at a time, with the owner steps after them", async () => {
    const page = await open_tools({ unannounced: ["play.share"] });
    expect(await page.locator(".tool-group-name").allTextContents()).toEqual([
      "Build and upload",
      "Ad-hoc devices",
      "Store features",
      "Text and ASO",
      "Captures",
      "Quality",
      "Apple Ads",
      "Workflows and AI tools",
    ]);
    expect(await page.locator(".tool-group-count").first().textContent()).toBe("12 commands");
    expect(await page.locator(".tool-method-name").allTextContents()).not.toContain("play.share");
    expect(await page.getByRole("searchbox").getAttribute("placeholder")).toBe("Search 59 commands (name, method, what it does)");
    const system_calls = (await tool_calls()).filter((call) => call.method === "system.methods");
    expect(system_calls).toEqual([{ method: "system.methods", projectId: null, params: null, job: null }]);

    await page.locator(".tool-group-head", { hasText: "Ad-hoc devices" }).click();
    await expect.poll(() => page.locator(".tool-group-head[aria-expanded=true] .tool-group-name").allTextContents()).toEqual(["Ad-hoc devices"]);
    await page.locator(".tool-group-head", { hasText: "Ad-hoc devices" }).click();
    await expect.poll(() => page.locator(".tool-group-head[aria-expanded=true]").count()).toBe(0);
    expect(await page.locator(".owner-steps li code").first().textContent()).toBe("ferroquill apple offer-codes");
  });

  it("finds a command by a store word, and Escape brings the groups back", async () => {
    const page = await open_tools();
    const search = page.getByRole("searchbox");
    await search.fill("prices");
    await expect.poll(() => page.locator(".tool-method-name").allTextContents()).toContain("prices.ppp");
    expect(await page.locator(".card-title").first().textContent()).toMatch(/^\d+ matching commands$/);
    await search.fill("zzz");
    await expect.poll(() => page.locator(".ds-empty-text").textContent()).toBe("No command matches. Try a store word (listing, prices, testflight...).");
    await search.press("Escape");
    await expect.poll(() => search.inputValue()).toBe("");
    await page.locator(".tool-group-head").first().waitFor();
  });

  it("keeps the list layout across a reload", async () => {
    const page = await open_tools();
    expect(await page.locator(".tool-methods").getAttribute("class")).toBe("tool-methods cards");
    await page.getByRole("button", { name: "List" }).click();
    await expect.poll(() => page.evaluate(() => localStorage.getItem("fq.tools.dense"))).toBe("1");
    await page.reload();
    await page.waitForSelector(".side-app");
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: star_run().target, tab: "tools" }));
    await page.waitForSelector(".tool-methods");
    expect(await page.locator(".tool-methods").getAttribute("class")).toBe("tool-methods list");
    expect(await page.getByRole("button", { name: "List" }).getAttribute("aria-pressed")).toBe("true");
  });
});

describe("running a method", () => {
  it("runs a read at once with its integer typed as 05 sent as 5, and shows the tool's output", async () => {
    const page = await open_tools();
    const card = method_card(page, "Wait for processing");
    await card.getByLabel("build").fill("05");
    await card.getByRole("button", { name: "Run" }).click();
    await expect.poll(() => card.locator(".tool-output-text").count()).toBe(1);
    expect(await card.locator(".tool-output-text").textContent()).toMatch(/^\d\d:\d\d:\d\d \[apple\] build 2503: processing done\n$/);
    expect(await card.locator(".tool-output-head code").textContent()).toBe("ferroquill apple testflight-wait · exit 0");
    const run = (await tool_calls()).find((call) => call.method === "apple.testflight_wait");
    expect(run).toMatchObject({ projectId: star_run().target, params: { args: { build: 5 } } });
    expect(run?.job).toMatch(/^apple\.testflight_wait-/);
  });

  it("keeps a write's button off until its required arguments are typed, then goes through the dry run and the confirmation", async () => {
    const page = await open_tools();
    await page.locator(".tool-group-head", { hasText: "Ad-hoc devices" }).click();
    const card = method_card(page, "Register a device");
    const go = card.getByRole("button", { name: "Dry run, then apply" });
    expect(await card.locator(".tool-method-chips .chip").allTextContents()).toEqual(["write (dry run first)", "store"]);
    expect(await card.locator(".tool-field-label").allTextContents()).toEqual(["name *", "udid *"]);
    await card.getByLabel("name *").fill(REGISTER.args.name);
    await expect.poll(() => go.isDisabled()).toBe(true);
    await card.getByLabel("udid *").fill(REGISTER.args.udid);
    await go.click();
    await page.getByRole("dialog").getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(() => page.locator(".toast .toast-title").allTextContents()).toContain("Register a device: done");
    const writes = (await suite.session!.args_of("write_with_confirm"));
    expect(writes).toMatchObject([{ method: REGISTER.method, projectId: star_run().target, args: REGISTER.args }]);
  });
});

describe("how it looks", () => {
  it("passes axe-core", async () => {
    const page = await open_tools();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_tools({ theme });
    await page.screenshot({ path: `${SCREENSHOTS}/tools-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
