import { describe, expect, it } from "vitest";
import type { MenuNode, PanelState } from "../src/tray_panel/panel_host";
import { PREFS_KEY } from "../src/texts/prefs";
import { axe_violations } from "./support/axe";
import { open_session, type PageSession } from "./support/browser";
import { MENU_TREE, NO_APPS_TREE, panel_state } from "./support/menu_fixture";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { PERMISSION_TABLE } from "./support/permission_table";

const suite = use_page_suite();

interface OpenOptions {
  prefs?: object;
  paused_clock?: boolean;
}

async function open_panel(state: PanelState | null, options: OpenOptions = {}): Promise<PageSession> {
  await suite.session?.close();
  suite.session = await open_session(suite.browser, {
    host: { label: state?.label ?? "menu-1", answers: { menu_state: { value: state } }, permissions: PERMISSION_TABLE },
    paused_clock: options.paused_clock ?? false,
  });
  if (options.prefs) {
    await suite.session.context.addInitScript(
      ([key, text]) => localStorage.setItem(key, text),
      [PREFS_KEY, JSON.stringify(options.prefs)] as const,
    );
  }
  // A panel window starts at this size; the page then reports the size it wants.
  await suite.session.page.setViewportSize({ width: 280, height: 220 });
  await suite.session.page.goto(suite.server.origin + "/tray-menu.html");
  if (state) {
    if (options.paused_clock) await suite.session.page.clock.runFor(50);
    await suite.session.page.waitForSelector("#menu .tm-panel");
  }
  return suite.session;
}

/** The panel commands sent so far, without the subscriptions and the first state read. */
async function panel_calls(current: PageSession): Promise<{ name: string; args: unknown }[]> {
  return (await current.calls())
    .filter((call) => call.name.startsWith("menu_") && call.name !== "menu_state" && call.name !== "menu_ready")
    .map(({ name, args }) => ({ name, args }));
}

/** Waits until the active row is `expected` (its data-i), or no row is active for null. */
async function expect_active_row(current: PageSession, expected: string | null): Promise<void> {
  const active_row = () =>
    current.page.evaluate(() => document.querySelector(".tm-row.active")?.getAttribute("data-i") ?? null);
  await expect.poll(active_row, { message: expected === null ? "no row to be active" : `row ${expected} to be active` }).toBe(expected);
}

async function row_top(current: PageSession, text: string): Promise<number> {
  return current.page.locator(".tm-row", { hasText: text }).evaluate((row) => row.getBoundingClientRect().top + window.scrollY);
}

describe("the panel's rows", () => {
  it("draws one level with its separators, texts and values, and the level's title", async () => {
    const { page } = await open_panel(panel_state({ path: ["apps"], hasParent: true }));
    expect(await page.locator(".tm-title").textContent()).toBe("Apps");
    expect(await page.locator(".tm-row .ds-menu-l").allTextContents()).toEqual(["Tiny Tactics", "Orbit Garden", "Quiet Notes"]);
    expect(await page.locator(".tm-row .tm-value").allTextContents()).toEqual(["In review 2.4.0", "Rolling out 20%"]);
    expect(await page.getByRole("menu", { name: "Apps" }).count()).toBe(1);
  });

  it("draws an app's state whole beside its name, both stores' phases in the longer language", async () => {
    const apps: MenuNode = {
      kind: "sub",
      key: "apps",
      label: "Uygulamalar",
      items: [{ kind: "item", id: "tray-app:star-run", label: "Star Run  ·  iOS: Yayında · Play: Kademeli yayında", enabled: true }],
    };
    const { page } = await open_panel(panel_state({ path: ["apps"], hasParent: true, nodes: [apps] }), { prefs: { lang: "tr" } });
    const value = page.locator(".tm-row .tm-value");
    expect(await value.textContent()).toBe("iOS: Yayında · Play: Kademeli yayında");
    expect(await value.evaluate((element) => element.scrollWidth - element.clientWidth)).toBeLessThanOrEqual(0);
    expect(await page.locator(".tm-row .ds-menu-l").evaluate((element) => element.scrollWidth - element.clientWidth)).toBeLessThanOrEqual(0);
  });

  it("counts rows without separators and marks the ones that cannot act", async () => {
    const { page } = await open_panel(panel_state());
    expect(await page.locator(".ds-menu-sep[role=separator]").count()).toBe(3);
    expect(await page.locator(".tm-row").evaluateAll((rows) => rows.map((row) => row.getAttribute("data-i")))).toEqual(
      ["0", "1", "2", "3", "4", "5", "6"],
    );
    expect(await page.locator(".tm-row.disabled").evaluateAll((rows) => rows.map((row) => row.getAttribute("aria-disabled")))).toEqual(
      ["true", "true"],
    );
    const apps = page.getByRole("menuitem", { name: "Apps" });
    expect(await apps.getAttribute("aria-haspopup")).toBe("menu");
    expect(await apps.getAttribute("title")).toBe("Ctrl+click or middle-click: pin");
  });

  it("shows the path's last key and the gone text when the level is no longer in the tree", async () => {
    const current = await open_panel(panel_state({ path: ["old-games"], pinned: true }));
    expect(await current.page.locator(".tm-title").textContent()).toBe("old games");
    expect(await current.page.locator(".tm-gone").textContent()).toBe("This menu is gone for now.");
    await current.page.getByRole("menuitemcheckbox", { name: "Unpin" }).click();
    await expect.poll(() => panel_calls(current)).toEqual([{ name: "menu_pin", args: { pinned: false } }]);
  });

  it("draws nothing and reports no size without a panel state", async () => {
    const current = await open_panel(null);
    await expect.poll(async () => (await current.calls()).some((call) => call.name === "menu_state")).toBe(true);
    await current.page.waitForTimeout(100);
    expect(await current.page.locator("#menu").innerHTML()).toBe("");
    expect((await current.calls()).filter((call) => call.name === "menu_ready")).toEqual([]);
  });

  it("keeps the active row's place when a new tree removes it", async () => {
    const current = await open_panel(panel_state());
    await current.page.keyboard.press("End");
    await expect_active_row(current, "6");
    await current.emit("menu-model", MENU_TREE.filter((node) => node.kind !== "item" || node.id !== "tray-quit"));
    await expect.poll(() => current.page.locator(".tm-row").count()).toBe(6);
    await expect_active_row(current, "5");
  });
});

describe("the keyboard", () => {
  it.each([
    ["ArrowDown from no row takes the first, then skips the disabled row", ["ArrowDown", "ArrowDown"], ["0", "2"]],
    ["ArrowUp from no row takes the last actionable row", ["ArrowUp"], ["6"]],
    ["ArrowDown on the last row wraps to the first", ["End", "ArrowDown"], ["6", "0"]],
    ["ArrowUp on the first row wraps to the last", ["Home", "ArrowUp"], ["0", "6"]],
    ["ArrowUp skips the disabled row on its way", ["PageDown", "ArrowUp", "ArrowUp"], ["6", "5", "3"]],
  ])("%s", async (_, keys, expected) => {
    const current = await open_panel(panel_state());
    for (const [step, key] of keys.entries()) {
      await current.page.keyboard.press(key);
      await expect_active_row(current, expected[step]!);
    }
  });

  it("leaves no row active and sends nothing when every row is disabled", async () => {
    const current = await open_panel(panel_state({ path: ["apps"], hasParent: true, nodes: NO_APPS_TREE }));
    await current.page.keyboard.press("ArrowDown");
    await current.page.keyboard.press("Enter");
    await current.page.keyboard.press("Space");
    await expect_active_row(current, null);
    expect(await panel_calls(current)).toEqual([]);
  });

  it("selects items, opens sub items with focus and closes back to the parent", async () => {
    const current = await open_panel(panel_state({ path: ["apps"], hasParent: true, focusFirst: true }));
    await expect_active_row(current, "0");
    await current.page.keyboard.press("ArrowDown");
    await current.page.keyboard.press("Enter");
    await current.page.keyboard.press("ArrowLeft");
    await expect.poll(() => panel_calls(current)).toEqual([
      { name: "menu_select", args: { id: "tray-app:android:orbit-garden" } },
      { name: "menu_close", args: { refocusParent: true } },
    ]);

    const root = await open_panel(panel_state());
    await root.page.keyboard.press("ArrowDown");
    await root.page.keyboard.press("ArrowDown");
    await root.page.keyboard.press("ArrowRight");
    const top = await row_top(root, "Apps");
    await expect.poll(() => panel_calls(root)).toEqual([{ name: "menu_open_sub", args: { key: "apps", top, focus: true } }]);
    await expect.poll(() => root.page.getByRole("menuitem", { name: "Apps" }).getAttribute("aria-expanded")).toBe("true");
    expect(await root.page.locator(".tm-row.open").count()).toBe(1);
  });

  it.each([
    ["a root panel dismisses every unpinned panel", panel_state(), { name: "menu_dismiss", args: {} }],
    ["a sub-panel closes and refocuses its parent", panel_state({ path: ["apps"], hasParent: true }), { name: "menu_close", args: { refocusParent: true } }],
    ["a pinned panel closes itself alone", panel_state({ pinned: true }), { name: "menu_close", args: { refocusParent: false } }],
  ])("Escape: %s", async (_, state, expected) => {
    const current = await open_panel(state);
    await current.page.keyboard.press("Escape");
    await expect.poll(() => panel_calls(current)).toEqual([expected]);
  });
});

describe("the filter", () => {
  it("keeps the matching rows, hides separators and puts the first row active", async () => {
    const current = await open_panel(panel_state());
    await current.page.keyboard.type("no");
    await expect.poll(() => current.page.locator(".tm-row .ds-menu-l").allTextContents()).toEqual([
      "Read the stores now",
      "Mute notifications for 1 hour",
    ]);
    expect(await current.page.locator(".ds-menu-sep").count()).toBe(0);
    await expect_active_row(current, "0");
    expect(await current.page.locator(".tm-q").textContent()).toBe("no");
  });

  it("matches the value part, says so when nothing matches, and clears on Escape before closing", async () => {
    const current = await open_panel(panel_state({ path: ["apps"], hasParent: true }));
    await current.page.keyboard.type("ROLLING");
    await expect.poll(() => current.page.locator(".tm-row .ds-menu-l").allTextContents()).toEqual(["Orbit Garden"]);
    await current.page.keyboard.type("x");
    await expect.poll(() => current.page.locator(".tm-gone").textContent()).toBe("Nothing matches");
    await expect_active_row(current, null);
    await current.page.keyboard.press("Backspace");
    await expect.poll(() => current.page.locator(".tm-row").count()).toBe(1);
    await current.page.keyboard.press("Escape");
    await expect.poll(() => current.page.locator(".tm-row").count()).toBe(3);
    expect(await current.page.locator(".tm-title").textContent()).toBe("Apps");
    expect(await panel_calls(current)).toEqual([]);
    await current.page.keyboard.press("Escape");
    await expect.poll(() => panel_calls(current)).toEqual([{ name: "menu_close", args: { refocusParent: true } }]);
  });
});

describe("the pointer", () => {
  it("tears a sub item off with Ctrl+click and opens it without focus on a plain click", async () => {
    // The clock stands still, so the hover's own opening never comes between the clicks.
    const current = await open_panel(panel_state(), { paused_clock: true });
    const apps = current.page.getByRole("menuitem", { name: "Apps" });
    const top = await row_top(current, "Apps");
    await apps.click({ modifiers: ["Control"] });
    await apps.click();
    await expect.poll(() => panel_calls(current)).toEqual([
      { name: "menu_pin_sub", args: { key: "apps", top } },
      { name: "menu_open_sub", args: { key: "apps", top, focus: false } },
    ]);
  });

  it("tears off with the middle button and selects an ordinary item with it", async () => {
    const current = await open_panel(panel_state(), { paused_clock: true });
    await current.page.getByRole("menuitem", { name: "Apps" }).click({ button: "middle" });
    await current.page.getByRole("menuitem", { name: "Settings" }).click({ button: "middle" });
    // Forced: the disabled row is not clickable by the test driver's own rules, which is the point.
    await current.page.getByRole("menuitem", { name: "Check for updates" }).click({ force: true });
    await expect.poll(() => panel_calls(current)).toEqual([
      { name: "menu_pin_sub", args: { key: "apps", top: await row_top(current, "Apps") } },
      { name: "menu_select", args: { id: "tray-settings" } },
    ]);
  });

  it("opens a hovered sub item after 120 ms and closes it 200 ms after the pointer moves on", async () => {
    const current = await open_panel(panel_state(), { paused_clock: true });
    const { page } = current;
    const opens = async () => (await panel_calls(current)).filter((call) => call.name === "menu_open_sub").length;
    const closes = async () => (await panel_calls(current)).filter((call) => call.name === "menu_close_subs").length;

    await page.getByRole("menuitem", { name: "Apps" }).hover();
    await page.clock.runFor(110);
    expect(await opens()).toBe(0);
    await page.clock.runFor(20);
    expect(await opens()).toBe(1);
    await expect_active_row(current, "2");

    // Back over the open sub item before the 200 ms pass: nothing closes.
    await page.getByRole("menuitem", { name: "Settings" }).hover();
    await page.clock.runFor(150);
    await page.getByRole("menuitem", { name: "Apps" }).hover();
    await page.clock.runFor(300);
    expect([await opens(), await closes()]).toEqual([1, 0]);

    await page.getByRole("menuitem", { name: "Check for updates" }).hover();
    await expect_active_row(current, null);
    await page.clock.runFor(210);
    expect([await opens(), await closes()]).toEqual([1, 1]);
  });
});

describe("pinning", () => {
  it("drags the window by the header only while pinned", async () => {
    const current = await open_panel(panel_state());
    const { page } = current;
    const drags = async () => (await current.calls()).filter((call) => call.name === "plugin:window|start_dragging").length;
    expect(await page.locator("[data-drag-region]").count()).toBe(0);
    expect(await page.getByRole("menuitem", { name: "Close" }).count()).toBe(0);
    await page.locator(".tm-title").dispatchEvent("mousedown", { button: 0 });
    expect(await drags()).toBe(0);

    await page.getByRole("menuitemcheckbox", { name: "Pin (stays open)" }).click();
    await expect.poll(() => panel_calls(current)).toEqual([{ name: "menu_pin", args: { pinned: true } }]);
    expect(await current.emit("menu-panel", "pinned")).toBe(1);
    await page.waitForSelector(".tm-panel.pinned");
    expect(await page.locator(".tm-head[data-drag-region], .tm-title[data-drag-region]").count()).toBe(2);
    expect(await page.getByRole("menuitemcheckbox", { name: "Unpin" }).getAttribute("aria-checked")).toBe("true");
    await page.locator(".tm-title").dispatchEvent("mousedown", { button: 0 });
    await page.getByRole("menuitem", { name: "Close" }).click();
    await expect.poll(drags).toBe(1);
    expect((await panel_calls(current)).at(-1)).toEqual({ name: "menu_close", args: { refocusParent: false } });
    expect((await current.calls()).filter((call) => call.refused)).toEqual([]);

    await current.emit("menu-panel", "unpinned");
    await expect.poll(() => page.locator("[data-drag-region]").count()).toBe(0);
  });

  it("takes the focus back when its sub-panel closes, and no longer counts that sub-panel open", async () => {
    const current = await open_panel(panel_state());
    const { page } = current;
    const opens = async () => (await panel_calls(current)).filter((call) => call.name === "menu_open_sub").length;
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowRight");
    await expect.poll(() => page.locator(".tm-row.open").count()).toBe(1);
    await page.getByRole("menuitemcheckbox", { name: "Pin (stays open)" }).focus();

    await current.emit("menu-panel", "focus");
    await expect.poll(() => page.evaluate(() => document.activeElement?.className)).toBe("tm-panel");
    expect(await page.locator(".tm-row.open").count()).toBe(0);
    await page.getByRole("menuitem", { name: "Apps" }).hover();
    await expect.poll(opens).toBe(2);
  });
});

describe("the size report", () => {
  it("reports the panel's rounded-up size once, within the panel's bounds", async () => {
    const current = await open_panel(panel_state());
    const readies = async () => (await current.calls()).filter((call) => call.name === "menu_ready").map((call) => call.args);
    await expect.poll(async () => (await readies()).length).toBe(1);
    const measured = await current.page.locator(".tm-panel").evaluate((panel) => {
      const rect = panel.getBoundingClientRect();
      return { width: Math.ceil(rect.width), height: Math.ceil(rect.height) };
    });
    expect(await readies()).toEqual([measured]);
    expect(measured.width).toBeGreaterThanOrEqual(230);
    expect(measured.width).toBeLessThanOrEqual(380);

    // The same tree again keeps the size; a shorter one reports anew.
    // Trees are drawn in order: once the shorter one has reported, a report of the same tree would be in.
    await current.emit("menu-model", MENU_TREE);
    await current.emit("menu-model", MENU_TREE.slice(0, 2));
    await expect.poll(async () => ((await readies()).at(-1) as { height: number }).height).toBeLessThan(measured.height);
    expect((await readies()).length).toBe(2);
  });
});

describe("the panel in Turkish", () => {
  it("follows the language preference", async () => {
    const { page } = await open_panel(panel_state({ path: ["gone"] }), { prefs: { lang: "tr" } });
    expect(await page.getByRole("menuitemcheckbox", { name: "Sabitle (açık kalır)" }).count()).toBe(1);
    expect(await page.locator(".tm-gone").textContent()).toBe("Bu menü şu an yok.");
  });

  it("upper-cases the product's name in its own spelling and a Turkish title by Turkish rules", async () => {
    const root = await open_panel(panel_state(), { prefs: { lang: "tr" } });
    await expect.poll(() => root.page.locator(".tm-title").innerText()).toBe("FERROQUILL");
    const gone = await open_panel(panel_state({ path: ["gizli-işler"] }), { prefs: { lang: "tr" } });
    await expect.poll(() => gone.page.locator(".tm-title").innerText()).toBe("GİZLİ İŞLER");
  });
});

describe("a language change", () => {
  it("makes the panel anew in the new language, asking for its state and reporting its size again", async () => {
    const current = await open_panel(panel_state());
    const count = async (name: string) => (await current.calls()).filter((call) => call.name === name).length;
    await expect.poll(() => count("menu_ready")).toBe(1);
    await current.page.keyboard.press("ArrowDown");

    // Another page of the program stores the preference; this one hears it as a storage event.
    const other = await current.context.newPage();
    await other.goto(suite.server.origin + "/tray-menu.html");
    await other.evaluate(([key, text]) => localStorage.setItem(key, text), [PREFS_KEY, JSON.stringify({ lang: "tr" })] as const);

    await expect.poll(() => current.page.getByRole("menuitemcheckbox", { name: "Sabitle (açık kalır)" }).count()).toBe(1);
    expect(await count("menu_state")).toBe(2);
    await expect.poll(() => count("menu_ready")).toBe(2);
    await expect_active_row(current, null);
  });
});

describe("accessibility of the panel", () => {
  it("has no axe-core violations, and leaves a light and a dark screenshot", async () => {
    let violations: unknown[] = [];
    for (const [theme, state] of [
      ["light", panel_state({ path: ["apps"], hasParent: true })],
      ["dark", panel_state({ pinned: true })],
    ] as const) {
      const current = await open_panel(state, { prefs: { theme } });
      const { page } = current;
      await page.waitForSelector(`html[data-theme='${theme}']`);
      // The host sizes the window to what the page reports.
      const ready = () => current.calls().then((calls) => calls.find((call) => call.name === "menu_ready")?.args);
      await expect.poll(ready).toBeTruthy();
      await page.setViewportSize((await ready()) as { width: number; height: number });
      await page.keyboard.press("ArrowDown");
      // A popup menu window is named by its menu's label; it has no place for a page heading.
      if (theme === "light") violations = (await axe_violations(page)).filter((found) => found.id !== "page-has-heading-one");
      await page.locator(".tm-panel").screenshot({ path: `${SCREENSHOTS}/menu-panel-${theme}.png`, animations: "disabled" });
    }
    expect(violations).toEqual([]);
  });
});
