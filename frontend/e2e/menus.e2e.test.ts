// In-page context menus on a page built only for the tests: driven by the keyboard alone, pinned
// and torn off with the pointer, the edit menu of text fields, and the tab strip's "More" menu.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { open_session } from "./support/browser";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { axe_violations } from "./support/axe";

const GONE = "Gone: what this menu was for is not on screen now.";

const suite = use_page_suite({ test_page: "menus" });

async function open_menus_page(options: { clock?: boolean } = {}): Promise<Page> {
  suite.session = await open_session(suite.browser, { host: { label: "main" } });
  // A faked clock that still runs: a test moves it past a time window at once instead of waiting.
  if (options.clock) await suite.session.context.clock.install();
  await suite.session.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
  await suite.session.page.goto(`${suite.server.origin}/index.html`);
  await suite.session.page.waitForSelector("#release");
  return suite.session.page;
}

/** The focused element's label: the cursor item's text inside a menu, else the element's own text. */
function focus_and_cursor(page: Page): Promise<{ focus: string; cursor: string | null }> {
  return page.evaluate(() => {
    const focused = document.activeElement as HTMLElement;
    const cursor_id = focused.getAttribute("aria-activedescendant");
    const cursor = cursor_id ? document.getElementById(cursor_id) : null;
    return {
      focus: focused.getAttribute("role") === "menu" ? `menu ${focused.getAttribute("aria-label") ?? ""}`.trim() : focused.id,
      cursor: cursor?.querySelector(".ds-menu-label")?.textContent ?? null,
    };
  });
}

const log_line = (page: Page) => page.locator("#log").textContent();
/** Titles of the open menus themselves, not of the submenus opened from them. */
const titles = (page: Page) => page.locator(".ds-menu-layer > .ds-menu > .ds-menu-head .ds-menu-title").allTextContents();
const open_menus = (page: Page) => page.locator(".ds-menu-layer > .ds-menu").count();

describe("a context menu driven by the keyboard alone", () => {
  it("opens, moves, types ahead, enters and leaves a submenu, and gives the focus back", async () => {
    const page = await open_menus_page({ clock: true });
    await page.focus("#release");
    await page.keyboard.press("Shift+F10");
    // Each step's keys, the time moved on after them (type-ahead forgets after a pause), and where
    // the focus and the cursor then are.
    const steps: [string[], number, { focus: string; cursor: string | null }][] = [
      [[], 0, { focus: "menu", cursor: "Open" }],
      [["ArrowDown"], 0, { focus: "menu", cursor: "Copy name" }],
      [["ArrowUp", "ArrowUp"], 0, { focus: "menu", cursor: "Remove" }],
      [["Home"], 0, { focus: "menu", cursor: "Open" }],
      [["s", "e"], 0, { focus: "menu", cursor: "Settings" }],
      [[], 800, { focus: "menu", cursor: "Settings" }],
      // after the pause "s" starts over, from the item after the cursor, past the disabled Export
      [["s"], 0, { focus: "menu", cursor: "Show ignored" }],
      [["End"], 800, { focus: "menu", cursor: "Remove" }],
      [["s", "h"], 0, { focus: "menu", cursor: "Share" }],
      [["ArrowRight"], 0, { focus: "menu Share", cursor: "Mail" }],
      [["ArrowDown"], 0, { focus: "menu Share", cursor: "Message" }],
      [["ArrowLeft"], 0, { focus: "menu", cursor: "Share" }],
      [["Enter"], 0, { focus: "menu Share", cursor: "Mail" }],
      [["Escape"], 0, { focus: "menu", cursor: "Share" }],
      [["Escape"], 0, { focus: "release", cursor: null }],
    ];
    for (const [keys, pause, expected] of steps) {
      for (const key of keys) await page.keyboard.press(key);
      await expect.poll(() => focus_and_cursor(page), { message: `the focus and cursor after "${keys.join(" ")}"` }).toEqual(expected);
      if (pause) await page.clock.fastForward(pause);
    }
    expect(await open_menus(page)).toBe(0);

    await page.keyboard.press("Shift+F10");
    for (const key of ["s", "e", "Enter"]) await page.keyboard.press(key);
    await expect.poll(() => log_line(page)).toBe("settings");
    expect(await open_menus(page)).toBe(0);
    expect((await focus_and_cursor(page)).focus).toBe("release");
  });

  it.each(["Shift+F10", "ContextMenu"])("opens one menu with %s near the focused element's lower left", async (key) => {
    const page = await open_menus_page();
    await page.focus("#release");
    await page.keyboard.press(key);
    await expect.poll(() => open_menus(page)).toBe(1);
    expect(await focus_and_cursor(page)).toEqual({ focus: "menu", cursor: "Open" });
    const button = await page.locator("#release").boundingBox();
    const menu = await page.locator(".ds-menu").boundingBox();
    // Mouse events carry whole pixels.
    const off_by = [(menu?.x ?? 0) - ((button?.x ?? 0) + 24), (menu?.y ?? 0) - ((button?.y ?? 0) + (button?.height ?? 0) - 2)];
    expect(off_by.map((distance) => Math.abs(distance) <= 1)).toEqual([true, true]);
  });

  it("swallows Tab and closes the menu; a button's menu opens from the keyboard with a cursor", async () => {
    const page = await open_menus_page();
    await page.focus("#actions");
    await page.keyboard.press("Enter");
    expect(await focus_and_cursor(page)).toEqual({ focus: "menu Actions", cursor: "Refresh" });
    const button = await page.locator("#actions").boundingBox();
    const menu = await page.locator(".ds-menu").boundingBox();
    expect([menu?.x, menu?.y]).toEqual([Math.round(button?.x ?? 0), Math.round((button?.y ?? 0) + (button?.height ?? 0) + 4)]);
    await page.keyboard.press("Tab");
    expect(await open_menus(page)).toBe(0);
    expect((await focus_and_cursor(page)).focus).toBe("actions");
  });

  const OPEN_WITH_SUBMENU = async (page: Page) => {
    await page.focus("#release");
    await page.keyboard.press("Shift+F10");
    for (const key of ["s", "h", "ArrowRight"]) await page.keyboard.press(key);
  };
  const PINNED_AND_GONE = async (page: Page) => {
    await page.click("#release", { button: "right" });
    await page.click(".ds-menu-pin");
    await page.locator(".ds-menu.pinned [role=menuitem]:has-text('Share')").click({ modifiers: ["Control"] });
    // The panels may cover the page's controls, and a panel may still take the focus it asked for
    // after a focus given here: the toggle gets its click whatever lies over it or holds the keys.
    await page.locator("#toggle").dispatchEvent("click");
    await page.waitForSelector(".ds-menu-gone");
    await page.focus("#name");
    await page.keyboard.press("Shift+F10");
  };

  it.each([
    ["an open menu and its submenu", "light", OPEN_WITH_SUBMENU],
    ["an open menu and its submenu", "dark", OPEN_WITH_SUBMENU],
    ["gone panels beside an edit menu", "light", PINNED_AND_GONE],
    ["gone panels beside an edit menu", "dark", PINNED_AND_GONE],
  ])("has no accessibility violations that axe-core finds with %s in the %s theme", async (_case, theme, open) => {
    const page = await open_menus_page();
    await page.evaluate((value) => document.documentElement.setAttribute("data-theme", value), theme);
    await open(page);
    await page.screenshot({ path: `${SCREENSHOTS}/menus-${_case.replaceAll(" ", "-")}-${theme}.png` });
    const violations = await axe_violations(page);
    expect(violations).toEqual([]);
  });
});

describe("pinned panels", () => {
  it("pins a menu, replaces its twin, tears off a submenu, and says so when the screen that built it is gone", async () => {
    const page = await open_menus_page();
    const pin_release_menu = async () => {
      await page.click("#release", { button: "right" });
      await page.click(".ds-menu:not(.pinned) .ds-menu-pin");
    };
    await pin_release_menu();
    await pin_release_menu();
    const panels = page.locator(".ds-menu.pinned");
    expect(await panels.count()).toBe(1);
    expect(await panels.locator(".ds-menu-title").textContent()).toBe("Menu");
    expect(await panels.locator(".ds-menu-pin").getAttribute("aria-pressed")).toBe("true");

    // Hovering opens the submenu; its pin button tears it off into a panel of its own.
    await page.click("#release", { button: "right" });
    await page.hover(".ds-menu:not(.pinned) [role=menuitem]:has-text('Share')");
    await page.waitForSelector(".ds-menu:not(.pinned) .ds-menu [aria-label='Share']");
    await page.click(".ds-menu:not(.pinned) .ds-menu .ds-menu-pin");
    expect(await titles(page)).toEqual(["Menu", "Share"]);
    expect(await page.locator(".ds-menu:not(.pinned)").count()).toBe(0);

    // Ctrl+click and middle-click on the row tear it off again: each new panel replaces the old one.
    const share_row = panels.first().locator("[role=menuitem]:has-text('Share')");
    await share_row.click({ modifiers: ["Control"] });
    await share_row.click({ button: "middle" });
    expect(await titles(page)).toEqual(["Menu", "Share"]);

    // A panel's item runs and the panel stays.
    await panels.nth(1).locator("[role=menuitem]:has-text('Message')").click();
    await expect.poll(() => log_line(page)).toBe("message");
    expect(await panels.count()).toBe(2);

    // Dragging the header moves the panel.
    const before = await panels.first().boundingBox();
    const head = await panels.first().locator("> .ds-menu-head").boundingBox();
    await page.mouse.move((head?.x ?? 0) + 5, (head?.y ?? 0) + 5);
    await page.mouse.down();
    await page.mouse.move((head?.x ?? 0) + 65, (head?.y ?? 0) + 45, { steps: 4 });
    await page.mouse.up();
    const after = await panels.first().boundingBox();
    expect([(after?.x ?? 0) - (before?.x ?? 0), (after?.y ?? 0) - (before?.y ?? 0)]).toEqual([60, 40]);

    // Leaving the screen empties both panels; a new instance of the component does not refill them.
    await page.click("#toggle");
    await expect.poll(() => panels.locator(".ds-menu-gone").allTextContents()).toEqual([GONE, GONE]);
    await page.click("#toggle");
    await page.waitForSelector("#release");
    await page.waitForTimeout(50);
    expect(await panels.locator(".ds-menu-gone").count()).toBe(2);

    await panels.nth(1).locator(".ds-menu-close").click();
    await panels.first().locator(".ds-menu-pin").click();
    await expect.poll(() => panels.count()).toBe(0);
    expect(await page.locator(".ds-menu:not(.pinned) .ds-menu-gone").count()).toBe(1);
  });

  it("moves three panels pinned at the same spot 24 px apart diagonally", async () => {
    const page = await open_menus_page();
    // Edit menus have no builder behind them, so they are never twins of each other.
    for (const _ of [1, 2, 3]) {
      await page.click("#name", { button: "right", position: { x: 12, y: 6 } });
      await page.click(".ds-menu:not(.pinned) .ds-menu-pin");
    }
    const corners = await page
      .locator(".ds-menu.pinned")
      .evaluateAll((panels) => panels.map((panel) => [panel.getBoundingClientRect().left, panel.getBoundingClientRect().top]));
    const [x = 0, y = 0] = corners[0] ?? [];
    expect(corners).toEqual([[x, y], [x + 24, y + 24], [x + 48, y + 48]]);
  });
});

describe("the edit menu of a text field", () => {
  async function edit_menu(page: Page, field: string, select?: [number, number]): Promise<string[]> {
    await page.focus(field);
    if (select) {
      await page.evaluate(
        ([id, start, end]) => document.querySelector<HTMLInputElement>(id)?.setSelectionRange(start, end),
        [field, ...select] as const,
      );
    }
    await page.keyboard.press("Shift+F10");
    return page.locator(".ds-menu [role=menuitem]").evaluateAll((items) =>
      items.map((item) => {
        const text = [".ds-menu-label", ".ds-menu-shortcut"].map((part) => item.querySelector(part)?.textContent).join(" ");
        return item.getAttribute("aria-disabled") ? `(${text})` : text;
      }),
    );
  }
  const choose = (page: Page, label: string) => page.locator(`.ds-menu [role=menuitem]:has-text('${label}')`).click();
  const clipboard = (page: Page) => page.evaluate(() => navigator.clipboard.readText());
  const value = (page: Page) => page.locator("#name").inputValue();
  /** The focused field and the part of its text that is selected. */
  const field_selection = (page: Page) =>
    page.evaluate(() => {
      const field = document.activeElement as HTMLInputElement;
      return [field.id, field.value.slice(field.selectionStart ?? 0, field.selectionEnd ?? 0)];
    });

  it("copies, cuts, pastes and selects all through the clipboard and the field's own editing", async () => {
    const page = await open_menus_page();
    expect(await edit_menu(page, "#name", [0, 5])).toEqual(["Cut Ctrl X", "Copy Ctrl C", "Paste Ctrl V", "Select all Ctrl A"]);
    await choose(page, "Copy");
    await expect.poll(() => clipboard(page)).toBe("hello");
    expect(await field_selection(page)).toEqual(["name", "hello"]);

    await edit_menu(page, "#name", [5, 11]);
    await choose(page, "Cut");
    await expect.poll(() => value(page)).toBe("hello");
    expect(await clipboard(page)).toBe(" world");

    await edit_menu(page, "#name", [0, 0]);
    await choose(page, "Paste");
    await expect.poll(() => value(page)).toBe(" worldhello");

    await edit_menu(page, "#name");
    await choose(page, "Select all");
    await expect.poll(() => field_selection(page)).toEqual(["name", " worldhello"]);
  });

  it.each([
    ["nothing selected", "#name", [3, 3] as [number, number], ["(Cut Ctrl X)", "(Copy Ctrl C)", "Paste Ctrl V", "Select all Ctrl A"]],
    ["a read-only field", "#fixed", [0, 4] as [number, number], ["(Cut Ctrl X)", "Copy Ctrl C", "(Paste Ctrl V)", "Select all Ctrl A"]],
    ["a password field", "#secret", [0, 7] as [number, number], ["(Cut Ctrl X)", "(Copy Ctrl C)", "Paste Ctrl V", "Select all Ctrl A"]],
  ])("offers what fits %s", async (_case, field, select, expected) => {
    const page = await open_menus_page();
    expect(await edit_menu(page, field, select)).toEqual(expected);
  });

  it("opens at the pointer on a right-click, and never shows the browser's own menu", async () => {
    const page = await open_menus_page();
    await page.click("#name", { button: "right" });
    await expect.poll(() => page.locator(".ds-menu [role=menuitem]").count()).toBe(4);
    // A field with items of its own lists them after its edit items.
    await page.click("#notes", { button: "right" });
    const rows = await page
      .locator(".ds-menu [role=menu] > *")
      .evaluateAll((found) =>
        found.map((row) => (row.getAttribute("role") === "separator" ? "|" : row.querySelector(".ds-menu-label")?.textContent)),
      );
    expect(rows).toEqual(["Cut", "Copy", "Paste", "|", "Select all", "|", "Insert the date"]);
    await page.locator(".ds-menu [role=menuitem]:has-text('Insert the date')").click();
    await expect.poll(() => log_line(page)).toBe("date");
    // Also where a handler on the way stops the event.
    const prevented = await page.evaluate(() => {
      const selfish = document.createElement("div");
      selfish.addEventListener("contextmenu", (event) => event.stopPropagation());
      document.querySelector("main")?.append(selfish);
      return [document.querySelector("h1"), selfish].map((target) => {
        const probe = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
        target?.dispatchEvent(probe);
        return probe.defaultPrevented;
      });
    });
    expect(prevented).toEqual([true, true]);
  });
});

describe("the tab strip", () => {
  // The test page's tabs, in order, as the "More" menu names them.
  const MENU_LABELS: Record<string, string> = {
    releases: "Releases",
    testing: "TestFlight (2)",
    reviews: "Reviews (3)",
    listings: "Listings",
    art: "Store art",
    health: "Health and vital figures",
  };
  const COUNTS: Record<string, number> = { testing: 2, reviews: 3 };

  it("keeps the selected last and widest tab, moves earlier ones into More, and moves with the arrow keys", async () => {
    const page = await open_menus_page();
    await page.setViewportSize({ width: 900, height: 700 });
    await page.evaluate(() => document.querySelector<HTMLElement>(".tabs-box")?.style.setProperty("width", "700px"));
    const shown = () => page.locator("[role=tab]").evaluateAll((tabs) => tabs.map((tab) => tab.id.replace(/^tab-/, "")));
    await expect.poll(async () => (await shown()).length).toBeLessThan(6);
    const tabs = await shown();
    const ids = Object.keys(MENU_LABELS);
    const hidden = ids.filter((id) => !tabs.includes(id));
    // The selected tab stays; before it, the tabs that fit, in list order, from the start.
    expect(tabs).toEqual([...ids.slice(0, tabs.length - 1), "health"]);
    const more = page.locator(".tab-more");
    const folded_unsaved = hidden.includes("art") ? " · Unsaved changes: Store art" : "";
    expect(await more.getAttribute("aria-label")).toBe(`${hidden.length} more tabs${folded_unsaved}`);
    const hidden_count = hidden.reduce((sum, id) => sum + (COUNTS[id] ?? 0), 0);
    expect(await more.locator(".tab-count").allTextContents()).toEqual(hidden_count ? [String(hidden_count)] : []);
    expect(await page.locator("[role=tab][tabindex='0']").evaluateAll((found) => found.map((tab) => tab.id))).toEqual(["tab-health"]);

    await page.focus("#tab-health");
    await page.keyboard.press("ArrowRight");
    const selected = () => page.evaluate(() => [document.activeElement?.id, document.getElementById("tabpanel")?.textContent]);
    expect(await selected()).toEqual(["tab-releases", "releases"]);
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Home");
    expect(await selected()).toEqual(["tab-releases", "releases"]);

    // With the first tab selected, the wide one goes into More, and More selects it again.
    await expect.poll(async () => (await shown()).includes("health")).toBe(false);
    const now_shown = await shown();
    await more.click();
    const offered = await page.locator(".ds-menu [role=menuitem] .ds-menu-label").allTextContents();
    expect(offered).toEqual(ids.filter((id) => !now_shown.includes(id)).map((id) => MENU_LABELS[id]));
    await page.locator(".ds-menu [role=menuitem]").last().click();
    await expect.poll(() => page.locator("#tabpanel").textContent()).toBe("health");
  });

  it("carries the unsaved dot of the tabs it folds away, on More and beside each in its menu", async () => {
    const page = await open_menus_page();
    await page.setViewportSize({ width: 900, height: 700 });
    await page.evaluate(() => document.querySelector<HTMLElement>(".tabs-box")?.style.setProperty("width", "360px"));
    const more = page.locator(".tab-more");
    // Beside the selected wide tab, the unsaved "Store art" is folded away with the others.
    await expect.poll(() => page.locator("#tab-art").count()).toBe(0);
    expect(await more.locator(".tab-dot").getAttribute("title")).toBe("Unsaved changes: Store art");
    expect(await more.getAttribute("aria-label")).toMatch(/^\d more tabs · Unsaved changes: Store art$/);
    await more.click();
    const art = page.locator(".ds-menu [role=menuitem]", { hasText: "Store art" });
    expect(await art.locator(".ds-menu-note").textContent()).toBe("Unsaved edits");
    await art.click();

    // Shown, the tab carries its own dot, and what is folded now holds nothing unsaved.
    await expect.poll(() => page.locator("#tab-art .tab-dot").count()).toBe(1);
    expect(await more.count()).toBe(1);
    expect(await more.locator(".tab-dot").count()).toBe(0);
    expect(await more.getAttribute("aria-label")).toMatch(/^\d more tabs$/);
  });
});
