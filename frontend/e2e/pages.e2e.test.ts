import { describe, expect, it } from "vitest";
import { open_session, type PageSession, type SessionOptions } from "./support/browser";
import { CARD_FIXTURE } from "../src/card/page/fixture";
import { panel_state } from "./support/menu_fixture";
import { use_page_suite } from "./support/page_suite";
import { PERMISSION_TABLE } from "./support/permission_table";

const suite = use_page_suite();

async function open_page(path: string, host: SessionOptions["host"]): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host });
  await suite.session.page.goto(suite.server.origin + path);
  return suite.session;
}

describe("the built pages under the production policy", () => {
  const pinned_panel = { menu_state: { value: panel_state({ pinned: true }) } };
  it.each([
    ["/index.html", "main", {}, "#root .app", null],
    ["/card.html", "card", {}, "#card .tc", ["button", "Refresh"]],
    ["/tray-menu.html", "menu-1", pinned_panel, "#menu .tm-panel", ["menuitem", "Close"]],
  ] as const)("%s draws its mount element, calling only what its window is granted", async (path, label, answers, drawn, press) => {
    const { page, calls, console_errors } = await open_page(path, { label, answers, permissions: PERMISSION_TABLE });
    await page.waitForSelector(drawn);
    if (press) await page.getByRole(press[0], { name: press[1] }).click();
    await page.evaluate(() => 0);
    expect(await page.locator("link[rel=stylesheet]").count()).toBe(1);
    expect((await calls()).filter((call) => call.refused)).toEqual([]);
    expect(console_errors).toEqual([]);
  });

  it("marks the main page booted and its crash handlers installed", async () => {
    const { page } = await open_page("/index.html", { label: "main" });
    await page.waitForSelector("html[data-booted='1']");
    expect(await page.evaluate(() => globalThis.__ferroquillCrashHandlers)).toBe(true);
  });

  it("refuses inline scripts and network requests of a page", async () => {
    const { page } = await open_page("/index.html", { label: "main" });
    await page.waitForSelector("#root .app");
    const outcome = await page.evaluate(async () => {
      const refused: string[] = [];
      document.addEventListener("securitypolicyviolation", (event) => refused.push(event.effectiveDirective));
      const script = document.createElement("script");
      script.textContent = "globalThis.inlineRan = true;";
      document.body.append(script);
      const fetched = await fetch("/boot.js").then(
        () => "fetched",
        () => "refused",
      );
      // The refusals come as events, which may follow the failed fetch: wait for both, within bounds.
      for (let waited = 0; refused.length < 2 && waited < 15_000; waited += 50) await new Promise((settled) => setTimeout(settled, 50));
      return { inline_ran: "inlineRan" in globalThis, fetched, refused };
    });
    expect(outcome).toEqual({ inline_ran: false, fetched: "refused", refused: ["script-src-elem", "connect-src"] });
  });
});

describe("the card page", () => {
  const snapshot = (version: string) => ({ ...CARD_FIXTURE, build: { version, channel: "beta" } });

  it("shows the host's snapshot, follows newer ones and sends its actions", async () => {
    const { page, calls, emit } = await open_page("/card.html", {
      label: "card",
      answers: { card_get: { value: snapshot("0.8.77") } },
    });
    await expect.poll(() => page.locator(".tc-foot").textContent()).toContain("0.8.77");
    await expect.poll(() => emit("card-snapshot", snapshot("0.8.78"))).toBe(1);
    await expect.poll(() => page.locator(".tc-foot").textContent()).toContain("0.8.78");

    await page.getByRole("button", { name: "More" }).click();
    await page.getByRole("button", { name: "Open ferroquill" }).click();
    await expect
      .poll(async () => (await calls()).filter((call) => call.name === "card_action" && (call.args as { action: string }).action === "open"))
      .toEqual([{ name: "card_action", args: { action: "open", arg: null }, refused: false }]);
  });

  it("loads the sample snapshot outside the program", async () => {
    const { page, console_errors } = await open_page("/card.html", null);
    await expect.poll(() => page.locator(".tc-foot").textContent()).toContain("0.8.77");
    await page.getByRole("button", { name: "More" }).click();
    await page.getByRole("button", { name: "Open ferroquill" }).click();
    expect(console_errors).toEqual([]);
  });
});
