// The app info and declarations tab on the main page over the sample store: Star Run's declarations
// on both stores, the one-store folders with what each leaves out, the Data safety upload through
// the confirmed write, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";
import { confirm_answers, data_safety_write, recorded_write } from "./support/tool_writes";

const suite = use_page_suite();

const value = (answer: unknown): Outcome => ({ value: answer });

async function open_tab(slug: string, options: Partial<TabPageOptions> = {}): Promise<Page> {
  return open_app_tab(suite, { appId: app_id(suite.fixture, slug, "folder"), tab: "appinfo", ready: ".decl-tab", ...options });
}

const card = (page: Page, title: string) => page.locator(".card", { has: page.locator(".card-title", { hasText: new RegExp(`^${title}$`) }) });
const facts = async (page: Page, title: string) => {
  const list = card(page, title).locator(".decl-facts").first();
  const [names, values] = await Promise.all([list.locator("dt").allTextContents(), list.locator("dd").allTextContents()]);
  return names.map((name, index) => [name, values[index]]);
};
const tool_calls = async (method: string) =>
  ((await suite.session?.calls()) ?? []).filter((call) => call.name === "sidecar_call" && (call.args as { method: string }).method === method);

describe("a folder on both stores", () => {
  it("shows Star Run's sheet, questions, Data safety, App Privacy, App Store cards and every console form", async () => {
    const page = await open_tab("star-run");
    expect(await facts(page, "Store info")).toEqual([
      ["Open questions", "1"],
      ["Category", "Games / Arcade / Action"],
      ["Price", "Free, every territory"],
      ["Export compliance", "Only exempt encryption"],
      ["Collects or shares data", "Yes"],
    ]);
    const questions = card(page, "1 question only you can answer");
    expect(await questions.locator(".decl-question strong").allTextContents()).toEqual(["Does the app let players share content with each other?"]);
    expect(await questions.locator(".chip").allTextContents()).toEqual(["App info"]);

    // No account creation: Play does not ask about deleting data without deleting an account.
    const safety = card(page, "Data safety");
    expect(await facts(page, "Data safety")).toEqual([
      ["Collects or shares data", "Yes"],
      ["Encrypted in transit", "Yes"],
      ["Account creation", "None"],
    ]);
    expect(await safety.locator(".notice.warn").textContent()).toMatch(/^1 answer changed since the last upload \(.+\): upload again to bring Play up to date\.Show$/);
    await safety.getByRole("button", { name: "Show" }).click();
    await expect.poll(() => safety.locator(".decl-changes li").allTextContents()).toEqual([
      "PSL_DEVICE_ID:PSL_DATA_USAGE_COLLECTION_AND_SHARING · PSL_DATA_USAGE_SHARED: ∅ → true",
    ]);
    const device = safety.locator(".decl-types tbody tr").nth(2);
    expect(await device.locator("td").first().textContent()).toBe("Device IDDevice or other IDs");
    expect(await device.locator(".chip.warn").allTextContents()).toEqual(["Advertising or marketing"]);
    expect(await safety.locator(".card-foot").textContent()).toBe("The upload sends 42 CSV rows (Play's import format) and replaces every earlier answer.");

    const privacy = card(page, "App Privacy");
    const first = privacy.locator("tbody tr").first();
    expect(await first.locator("td").first().textContent()).toBe("Device IDIdentifiers · Device ID");
    expect(await first.locator(".chip").allTextContents()).toEqual(["Third-Party Advertising", "Analytics", "Your answer", "Check: shared"]);
    expect(await privacy.getByRole("button", { name: "Open App Privacy" }).getAttribute("title")).toMatch(/\/apps\/\d+\/distribution\/privacy$/);

    expect(await facts(page, "App Review details")).toEqual([
      ["Sign-in needed", "No"],
      ["Contact", "Dana Demo · d•••@demostudio.example · +49 •••• ••21"],
      ["Demo account", "none needed"],
    ]);
    expect(await card(page, "App Review details").locator(".decl-notes-head span").textContent()).toBe("84 / 4,000 bytes");
    expect(await card(page, "Export compliance").getByRole("button", { name: "Answer builds" }).isEnabled()).toBe(true);

    const steps = card(page, "Console steps without an API").locator(".decl-step");
    expect(await steps.count()).toBe(10);
    expect(await steps.getByRole("button", { name: "Fill in console" }).count()).toBe(6);
    expect(await page.locator(".decl-foot").textContent()).toMatch(/^From the config and \.ferroquill\/, read .+\. Nothing here was sent anywhere\.$/);
    expect(await axe_violations(page)).toEqual([]);
  });

  it("uploads Data safety through the confirmed write and reads the declarations again", async () => {
    const star = suite.fixture.apps.find((entry) => entry.app.slug === "star-run" && entry.portfolio.kind === "folder")!;
    const declared = suite.fixture.store.methods.find((entry) => entry.method === "play.data_safety")!;
    const written = data_safety_write(suite.fixture.now, declared, star.app);
    const page = await open_tab("star-run", {
      clock: "running",
      answers: { write_with_confirm: value(confirm_answers(written).done) },
      calls: [{ match: [star.target, "play.data_safety"], outcome: value(written.dryRun) }],
    });
    const reads_before = (await tool_calls("project.declarations")).length;
    await card(page, "Data safety").getByRole("button", { name: "Upload Data safety" }).click();
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await page.locator(".toast-title", { hasText: "Data safety uploaded" }).waitFor();
    const writes = ((await suite.session?.args_of("write_with_confirm")) ?? []);
    expect(writes).toMatchObject([{ method: "play.data_safety", projectId: star.target, args: {} }]);
    await expect.poll(async () => (await tool_calls("project.declarations")).length).toBeGreaterThan(reads_before);
  });
  it("prepares the App Privacy form from its card with the answers the config gives", async () => {
    const star = suite.fixture.apps.find((entry) => entry.app.slug === "star-run" && entry.portfolio.kind === "folder")!;
    const declared = suite.fixture.store.methods.find((entry) => entry.method === "console.fill")!;
    const form = { form: "apple-app-privacy" };
    const page = await open_tab("star-run", {
      calls: [{ match: [star.target, "console.fill", form], outcome: value(recorded_write(suite.fixture.now, declared, star.app, star.app.name, form).dryRun) }],
    });
    await card(page, "App Privacy").getByRole("button", { name: "Fill in console" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("Fill in console: App Privacy").waitFor();
    expect(await dialog.getByText("5 answers from your config").count()).toBe(1);
    expect((await tool_calls("console.fill")).map((call) => (call.args as { params: unknown }).params)).toEqual([{ args: form }]);
  });
});

describe("a folder on one store", () => {
  it("shows Tide Notes' Play answers with the deletion question, and no App Store cards", async () => {
    const page = await open_tab("tide-notes");
    expect(await facts(page, "Data safety")).toEqual([
      ["Collects or shares data", "Yes"],
      ["Encrypted in transit", "Yes"],
      ["Data deletion without deleting the account", "Not answered"],
      ["Account creation", "User ID password"],
    ]);
    expect(await card(page, "Data safety").locator(".notice").allTextContents()).toEqual([
      "Play cannot read this form back. Once you upload from here, this tab shows what changed since.",
      "1 open question about this form above",
    ]);
    expect(await page.locator(".empty-title").allTextContents()).toContain("Not on the App Store");
    expect(await card(page, "App info").count()).toBe(0);
    expect(await page.locator(".decl-step strong").allTextContents()).toEqual([
      "Play app (Create app)",
      "Play content rating",
      "Play target audience and content",
      "Production countries",
      "Send changes for review",
      "Play Games Services setup",
      "Publish approved changes",
    ]);
  });

  it("shows Pocket Ledger's App Store answers: the masked demo account, builds unanswerable while encryption is open, no Data safety export", async () => {
    const page = await open_tab("pocket-ledger");
    expect(await page.locator(".empty-title").allTextContents()).toContain("Not on Google Play");
    expect(await facts(page, "App info")).toEqual([
      ["Category", "Finance"],
      ["Age rating", "Every question: none"],
      ["Content rights", "Not set"],
      ["Price", "Free, every territory"],
    ]);
    const answer = card(page, "Export compliance").getByRole("button", { name: "Answer builds" });
    expect(await answer.isDisabled()).toBe(true);
    expect(await answer.getAttribute("title")).toBe("Answer apple.usesNonExemptEncryption in the config first");
    expect(await card(page, "Export compliance").locator(".chip").textContent()).toBe("Not answered");
    expect((await facts(page, "App Review details"))[2]).toEqual(["Demo account", "review@demostudio.example · ••••••••"]);
    expect(await page.locator(".notice.ok").textContent()).toBe(
      "Every declaration this tab shows comes from the config. The answers are still yours: review them before each submission.",
    );

    await page.getByRole("button", { name: "Export", exact: true }).click();
    const items = await page.getByRole("menuitem").allTextContents();
    expect(items.some((text) => text.includes("Store declarations (Markdown)"))).toBe(true);
    expect(items.some((text) => text.includes("Data safety (Play CSV)"))).toBe(false);
  });
});

describe("how it looks", () => {
  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_tab("star-run", { theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    // Tall enough for the whole tab: the screen scrolls inside its own area, not the page.
    await page.setViewportSize({ width: 1280, height: 2800 });
    await page.screenshot({ path: `${SCREENSHOTS}/app-info-tab-${theme}.png`, animations: "disabled", fullPage: true });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
