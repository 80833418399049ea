// The studios and accounts screen on the main page under the common fixture: its cards, the keys
// added through the host's file dialog, edits of an account, studio logos, accessibility and look.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { Account, Studio } from "../src/host/host_records";
import { open_main_page } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { quiet_workspace, type Fixture } from "./support/fixtures";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";

const ISSUER = "69a6de70-03db-47e3-e053-5b8c7c11a4d1";
// A one-pixel PNG: the studio's logo as the host hands it over.
const LOGO = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

const suite = use_page_suite();

interface OpenOptions {
  studios?: (studios: Studio[]) => Studio[];
  answers?: Record<string, Outcome>;
  theme?: "light" | "dark";
}

/** The accounts screen, reached as the user does, with automatic reading off. */
async function open_accounts(options: OpenOptions = {}): Promise<{ page: Page; fixture: Fixture }> {
  const { fixture } = suite;
  const workspace = quiet_workspace(fixture);
  const studios = options.studios?.(structuredClone(workspace.studios)) ?? workspace.studios;
  const page = await open_main_page(suite, {
    clock: "running",
    ...(options.theme ? { theme: options.theme } : {}),
    answers: { workspace_get: { value: { ...workspace, studios } }, ...options.answers },
  });
  await page.keyboard.press("Control+3");
  await page.waitForSelector(".acc-screen .acc-studio");
  return { page, fixture };
}

const calls_of = async (name: string) => ((await suite.session?.args_of(name)) ?? []);
const card = (page: Page, name: string) => page.locator(".acc-studio", { has: page.locator(".acc-studio-name", { hasText: name }) });
const panel = (page: Page, title: string) => page.locator(".card", { has: page.getByRole("heading", { name: title, exact: true }) });

function play_account(fixture: Fixture): Account {
  const found = fixture.accounts.find((account) => account.kind === "play" && account.profile !== null);
  if (!found) throw new Error("the fixture has no Play account with a profile");
  return found;
}

describe("the cards", () => {
  it("shows one card per studio with its accounts, and brings the routed studio into view", async () => {
    const { page, fixture } = await open_accounts();
    expect(await page.locator(".acc-studio-name").allInnerTexts()).toEqual(fixture.studios.map(({ name }) => name));
    for (const studio of fixture.studios) {
      const labels = fixture.accounts.filter((account) => account.studio === studio.id).map(({ label }) => label);
      expect(await card(page, studio.name).locator(".acc-row-label").allInnerTexts()).toEqual(labels);
    }
    expect(await page.locator('[data-counter="accounts"] .kpi-value').innerText()).toBe(String(fixture.accounts.length));
    // No key was tested yet: the working figure says so rather than a green zero.
    const working = page.locator('[data-counter="working"] .kpi');
    expect(await working.locator(".kpi-sub").innerText()).toBe(`${fixture.accounts.length} not tested yet`);
    expect(await working.getAttribute("class")).not.toContain("tone-ok");
    const last = fixture.studios.at(-1);
    if (!last) throw new Error("the fixture has no studio");
    await suite.session?.emit("tray-route", JSON.stringify({ screen: "accounts", section: last.id }));
    await expect.poll(() => page.locator(".acc-studio.marked").getAttribute("data-section")).toBe(last.id);
  });

  it("shows a studio's logo and removes it through the card's menu", async () => {
    const { page, fixture } = await open_accounts({ studios: (studios) => studios.map((studio, n) => (n === 0 ? { ...studio, logo: LOGO } : studio)) });
    const [first] = fixture.studios;
    if (!first) throw new Error("the fixture has no studio");
    const own = card(page, first.name);
    expect(await own.locator("img.studio-mark").getAttribute("src")).toBe(LOGO);
    await own.locator(".acc-studio-actions").getByRole("button", { name: "More actions" }).click();
    await page.getByRole("menuitem", { name: "Remove logo" }).click();
    await expect.poll(() => calls_of("studio_logo")).toEqual([{ id: first.id, clear: true }]);
    // Another studio has no logo, so its menu has nothing to remove.
    const second = fixture.studios[1];
    if (second) {
      await page.keyboard.press("Escape");
      await card(page, second.name).locator(".acc-studio-actions").getByRole("button", { name: "More actions" }).click();
      await page.getByRole("menuitem", { name: "Logo", exact: true }).waitFor();
      expect(await page.getByRole("menuitem", { name: "Remove logo" }).count()).toBe(0);
    }
  });
});

describe("a key test", () => {
  it("shows the check's state, its fix and the broker's Play permissions", async () => {
    const check = {
      ok: true,
      status: "permission",
      message: "The service account cannot read reviews",
      fix: "Grant Reply to reviews in Play Console, Users and permissions",
      docs: "https://support.example.com/play-permissions",
      principal: "reader@demo-42.iam.example.com",
      source: "broker",
      grants: [
        { packageName: "com.example.starrun", registered: true, missing: ["reviews", "reporting"], grants: ["publisher"], enabledApis: ["androidpublisher"] },
        { packageName: "com.example.tide", registered: false, missing: [], grants: [], enabledApis: [] },
      ],
    };
    const { page, fixture } = await open_accounts({ answers: { account_check: { value: check } } });
    const account = play_account(fixture);
    const row = page.locator(`.acc-row[data-account="${account.id}"]`);
    await row.getByRole("button", { name: "Test", exact: true }).click();
    const badge = row.locator(".acc-row-one .chip", { hasText: "Permission missing" });
    await badge.waitFor();
    expect(await badge.getAttribute("title")).toBe(check.message);
    expect(await row.locator(".acc-row-two").innerText()).toContain("reader@demo-42.iam.example.com · tokens from the credential broker");
    expect(await row.locator(".notice.warn").innerText()).toContain(check.fix);
    expect(await row.locator(".acc-grants li").allInnerTexts()).toEqual([
      expect.stringMatching(/^com\.example\.starrun\s+missing: reviews, reporting\s+publisher$/),
      expect.stringMatching(/^com\.example\.tide\s+not registered on the broker$/),
    ]);
    expect(await page.locator('[data-counter="failing"] .kpi-value').innerText()).toBe("1");
    await row.getByRole("button", { name: "Open", exact: true }).click();
    await expect.poll(() => calls_of("open_external")).toEqual([{ url: check.docs }]);
  });
});

describe("adding keys", () => {
  it("sends an App Store key id upper-cased once both ids are complete, then clears the form", async () => {
    const added: Account = { id: "new-apple", label: "Team key", kind: "apple", created: "2025-03-14T09:00:00Z", studio: null, profile: "team-key", developerId: null };
    const { page } = await open_accounts({ answers: { account_add_apple: { value: added } } });
    const apple = panel(page, "App Store Connect");
    const choose = apple.getByRole("button", { name: "Choose the .p8 key" });
    await apple.getByLabel("Name").fill("Team key");
    await apple.getByLabel("Key ID").pressSequentially("abc123def");
    await apple.getByLabel("Issuer ID").fill(ISSUER);
    await expect.poll(() => apple.getByLabel("Key ID").inputValue()).toBe("ABC123DEF");
    expect(await choose.isDisabled()).toBe(true);
    // A letter typed in the middle stays where it was typed.
    await apple.getByLabel("Key ID").press("Home");
    await apple.getByLabel("Key ID").pressSequentially("x");
    const loads = (await calls_of("accounts_list")).length;
    await choose.click();
    await expect.poll(() => calls_of("account_add_apple")).toEqual([{ label: "Team key", keyId: "XABC123DEF", issuerId: ISSUER, studio: null }]);
    await page.locator(".toast", { hasText: '"Team key" saved' }).waitFor();
    expect(await apple.getByLabel("Key ID").inputValue()).toBe("");
    expect((await calls_of("accounts_list")).length).toBeGreaterThan(loads);
  });

  it("keeps the Play form and shows nothing when the key-file dialog is cancelled", async () => {
    const { page, fixture } = await open_accounts();
    const [studio] = fixture.studios;
    if (!studio) throw new Error("the fixture has no studio");
    const play = panel(page, "Google Play");
    await play.getByLabel("Name").fill("Second Play key");
    await play.getByLabel("Studio").selectOption({ label: studio.name });
    await play.getByRole("button", { name: "Choose the JSON key" }).click();
    await expect.poll(() => calls_of("account_add_play")).toEqual([{ label: "Second Play key", studio: studio.id }]);
    await page.waitForTimeout(200);
    expect(await play.getByLabel("Name").inputValue()).toBe("Second Play key");
    expect(await page.locator(".toast").count()).toBe(0);
    expect(await page.getByRole("alert").count()).toBe(0);
  });

  it("shows a refused key in the screen's banner", async () => {
    const { page } = await open_accounts({ answers: { account_add_play: { error: "not a Google service account key (client_email / private_key missing)" } } });
    const play = panel(page, "Google Play");
    await play.getByLabel("Name").fill("Broken key");
    await play.getByRole("button", { name: "Choose the JSON key" }).click();
    await expect.poll(() => page.getByRole("alert").allInnerTexts()).toContain("not a Google service account key (client_email / private_key missing)");
  });
});

describe("editing an account", () => {
  it.each([
    ["keeps the developer id", (id: string) => ` ${id} `, false],
    ["changes the developer id", () => "5550000000000000777", true],
  ])("%s: the developer id is sent only when it changed", async (_case, typed, sent) => {
    const { page, fixture } = await open_accounts();
    const account = play_account(fixture);
    const row = page.locator(`.acc-row[data-account="${account.id}"]`);
    await row.getByRole("button", { name: `Edit ${account.label}` }).click();
    await row.getByLabel("Name").fill("Renamed");
    await row.getByLabel("Play developer account id").fill(typed(account.developerId ?? ""));
    await row.getByRole("button", { name: "Save" }).click();
    await expect.poll(() => calls_of("account_update")).toEqual([{ id: account.id, label: "Renamed", studio: account.studio }]);
    await row.locator(".acc-edit").waitFor({ state: "detached" });
    expect(await calls_of("account_set_play_developer")).toEqual(sent ? [{ id: account.id, developerId: "5550000000000000777" }] : []);
  });

  it("refuses a developer id that is not digits", async () => {
    const { page, fixture } = await open_accounts();
    const account = play_account(fixture);
    const row = page.locator(`.acc-row[data-account="${account.id}"]`);
    await row.getByRole("button", { name: `Edit ${account.label}` }).click();
    await row.getByLabel("Play developer account id").fill("developers/555");
    await expect.poll(() => row.getByRole("button", { name: "Save" }).isDisabled()).toBe(true);
  });
});

describe("accessibility and look", () => {
  it("has no axe-core violations", async () => {
    const { page } = await open_accounts();
    expect(await axe_violations(page)).toEqual([]);
  });

  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const { page } = await open_accounts({ theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.screenshot({ path: `${SCREENSHOTS}/accounts-${theme}.png`, fullPage: true, animations: "disabled" });
    expect(suite.session?.console_errors).toEqual([]);
  });
});
