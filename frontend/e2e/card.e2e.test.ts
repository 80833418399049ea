import { describe, expect, it } from "vitest";
import type { CardSnapshot } from "../src/card/api/card_snapshot";
import { CARD_FIXTURE } from "../src/card/page/fixture";
import { PREFS_KEY } from "../src/texts/prefs";
import { open_session, type PageSession } from "./support/browser";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import { axe_violations } from "./support/axe";

const suite = use_page_suite();

async function open_card(snapshot: CardSnapshot | null, prefs?: object): Promise<PageSession> {
  suite.session = await open_session(suite.browser, { host: { label: "card", answers: { card_get: { value: snapshot } } } });
  if (prefs) {
    await suite.session.context.addInitScript(
      ([key, text]) => localStorage.setItem(key, text),
      [PREFS_KEY, JSON.stringify(prefs)] as const,
    );
  }
  // The card window's own size.
  await suite.session.page.setViewportSize({ width: 360, height: 480 });
  await suite.session.page.goto(suite.server.origin + "/card.html");
  await suite.session.page.waitForSelector("#card .tc");
  return suite.session;
}

async function actions(current: PageSession): Promise<unknown[]> {
  return (await current.calls()).filter((call) => call.name === "card_action").map((call) => call.args);
}

const EMPTY_LISTS = { rejections: [], releases: [], health: [], reviews: { recent: 0, low: [] } };

describe("the card's sections", () => {
  it("shows every section of the sample with its rows, rollout bar and console buttons", async () => {
    const { page } = await open_card(CARD_FIXTURE);
    const headings = await page.locator(".tc-sec h2").allTextContents();
    expect(headings).toEqual(["Needs you", "Releases on the move", "Crash and ANR alerts", "Reviews"]);
    const lines = await page.locator(".tc-line").allTextContents();
    expect(lines.map((line) => line.trim())).toEqual([
      "Rejected · App Store 2.4.0",
      "Rolling out 20% · Play 2.4.0",
      "In review · App Store 1.9.3",
      "ANR rate over the bad behavior threshold",
    ]);
    expect(await page.locator(".tc-bar span").getAttribute("style")).toContain("width: 20%");
    expect(await page.getByRole("button", { name: "App Store Connect" }).count()).toBe(1);
    expect(await page.getByRole("img", { name: "2 of 5 stars" }).count()).toBe(1);
    expect(await page.locator(".tc-sec p").textContent()).toBe("14 new in the last 7 days");
  });

  it.each([
    ["a read before", { ...CARD_FIXTURE, ...EMPTY_LISTS }, "All quiet: nothing in review, rolling out or waiting on you."],
    ["no read yet", { ...CARD_FIXTURE, ...EMPTY_LISTS, at: null }, "No store read yet. Refresh reads every app."],
    ["no snapshot", null, "No store read yet. Refresh reads every app."],
  ])("says so when there is nothing to show, with %s", async (_, snapshot, text) => {
    const { page } = await open_card(snapshot);
    await expect.poll(() => page.locator(".tc-empty").textContent()).toBe(text);
  });

  it("marks a busy read and a mute in the header", async () => {
    const { page } = await open_card({ ...CARD_FIXTURE, busy: true, muted: true });
    expect(await page.getByRole("button", { name: "Reading…" }).isDisabled()).toBe(true);
    await expect.poll(() => page.locator(".tc-pill").textContent()).toContain("Muted");
    await page.getByRole("button", { name: "More" }).click();
    await expect.poll(() => page.getByRole("button", { name: "Unmute notifications" }).count()).toBe(1);
  });
});

describe("the card's layout", () => {
  it("puts the rejections on the error background, and the others on none", async () => {
    const { page } = await open_card(CARD_FIXTURE);
    const backgrounds = await page.evaluate(() => {
      // The token is resolved by the browser, so the comparison holds in either theme.
      const probe = document.createElement("div");
      probe.style.background = "var(--bad-bg)";
      document.body.append(probe);
      const error = getComputedStyle(probe).backgroundColor;
      probe.remove();
      const sections = Array.from(document.querySelectorAll(".tc-sec"), (section) => getComputedStyle(section).backgroundColor);
      return { error, sections };
    });
    expect(backgrounds.error).not.toBe("rgba(0, 0, 0, 0)");
    expect(backgrounds.sections).toEqual([backgrounds.error, "rgba(0, 0, 0, 0)", "rgba(0, 0, 0, 0)", "rgba(0, 0, 0, 0)"]);
  });

  it("floats the More menu 12 px from the right edge and 50 px below the header's top, at least 230 px wide", async () => {
    const { page } = await open_card(CARD_FIXTURE);
    await page.getByRole("button", { name: "More" }).click();
    const box = await page.evaluate(async () => {
      await Promise.all(document.getAnimations().map((animation) => animation.finished));
      const header = document.querySelector(".tc-head")!.getBoundingClientRect();
      const menu = document.querySelector(".tc-menu")!.getBoundingClientRect();
      return { right: header.right - menu.right, top: menu.top - header.top, width: menu.width };
    });
    expect(box.right).toBeCloseTo(12, 1);
    expect(box.top).toBeCloseTo(50, 1);
    expect(box.width).toBeGreaterThanOrEqual(230);
  });
});

/** A busy day: more rows than the card's height holds, the reviews last, one of them long. */
const FULL_CARD: CardSnapshot = {
  ...CARD_FIXTURE,
  releases: Array.from({ length: 6 }, (_, n) => ({ ...CARD_FIXTURE.releases[1]!, app: `ios:5f3c9a1b2d4e6f70:${n}`, version: `1.${n}.0` })),
  reviews: {
    recent: 3,
    low: [
      {
        ...CARD_FIXTURE.reviews.low[0]!,
        text: "The boss on level twelve crashes the game every single time, and support never answered my three emails about it.",
      },
    ],
  },
};

describe("a card fuller than its window", () => {
  it("scrolls its sections under the wheel down to the reviews, with a long review cut inside the card", async () => {
    const { page } = await open_card(FULL_CARD);
    const card = await page.evaluate(() => {
      const box = document.querySelector(".tc")!.getBoundingClientRect();
      return { bottom: box.bottom, right: box.right };
    });
    expect(card.bottom).toBeLessThanOrEqual(480);

    const review = page.locator(".tc-review-text");
    const review_box = await review.evaluate((element) => ({
      right: element.getBoundingClientRect().right,
      cut: element.scrollWidth > element.clientWidth,
    }));
    expect(review_box.cut).toBe(true);
    expect(review_box.right).toBeLessThanOrEqual(card.right);

    const reviews_heading = page.locator(".tc-sec h2").last();
    const heading_top = () => reviews_heading.evaluate((element) => element.getBoundingClientRect().top);
    expect(await heading_top()).toBeGreaterThan(card.bottom);
    await page.locator(".tc-body").hover();
    await page.mouse.wheel(0, 2000);
    await expect.poll(heading_top).toBeLessThan(card.bottom);
  });
});

describe("the card's actions", () => {
  it("routes rows to their tab and opens consoles without also routing", async () => {
    const current = await open_card(CARD_FIXTURE);
    const { page } = current;
    await page.getByRole("button", { name: "Open Tiny Tactics" }).first().click();
    await page.getByRole("button", { name: "App Store Connect" }).click();
    await page.getByRole("button", { name: "Open Orbit Garden" }).last().click();
    await page.locator(".tc-review").click();
    const route = (app: string, tab: string) => ({ action: "route", arg: JSON.stringify({ screen: "app", appId: app, tab }) });
    await expect.poll(() => actions(current)).toEqual(
      expect.arrayContaining([{ action: "ready", arg: null }]),
    );
    const sent = (await actions(current)).filter((args) => (args as { action: string }).action !== "size");
    expect(sent).toEqual([
      { action: "ready", arg: null },
      route("ios:5f3c9a1b2d4e6f70:1458102276", "releases"),
      { action: "external", arg: "https://appstoreconnect.apple.com/apps/1458102276/distribution" },
      route("android:0a1b2c3d4e5f6071:com.example.orbitgarden", "health"),
      route("android:0a1b2c3d4e5f6071:com.example.tinytactics", "reviews"),
    ]);
  });

  it("closes the More menu on Escape first, and hides the card on the next", async () => {
    const current = await open_card(CARD_FIXTURE);
    const { page } = current;
    await page.getByRole("button", { name: "More" }).click();
    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator(".tc-menu").count()).toBe(0);
    expect((await actions(current)).filter((args) => (args as { action: string }).action === "hide")).toEqual([]);
    await page.keyboard.press("Escape");
    await expect
      .poll(async () => (await actions(current)).filter((args) => (args as { action: string }).action === "hide"))
      .toEqual([{ action: "hide", arg: null }]);
  });

  it("mutes from the menu and closes it", async () => {
    const current = await open_card(CARD_FIXTURE);
    await current.page.getByRole("button", { name: "More" }).click();
    await current.page.getByRole("button", { name: "Mute notifications for 1 hour" }).click();
    await expect.poll(() => current.page.locator(".tc-menu").count()).toBe(0);
    expect(await actions(current)).toContainEqual({ action: "mute", arg: null });
  });

  it("moves the focus between buttons with the arrow keys, wrapping at the ends", async () => {
    const { page } = await open_card(CARD_FIXTURE);
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe("Refresh");
    await page.keyboard.press("ArrowUp");
    const last = await page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.className);
    expect(last).toBe("tc-review");
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe("Refresh");
  });
});

/** How far down the page the card draws, its bottom margin included, rounded up, once its entry has ended. */
async function drawn_height(current: PageSession): Promise<number> {
  return current.page.evaluate(async () => {
    await Promise.all(document.getAnimations().map((animation) => animation.finished));
    const card = document.querySelector(".tc")!;
    return Math.ceil(card.getBoundingClientRect().bottom + parseFloat(getComputedStyle(card).marginBottom));
  });
}

describe("the card's size reports", () => {
  it("reports its height once per change, rounded up", async () => {
    const current = await open_card(CARD_FIXTURE);
    const sizes = async () =>
      (await actions(current)).filter((args) => (args as { action: string }).action === "size").map((args) => (args as { arg: string }).arg);
    await expect.poll(async () => (await sizes()).length).toBeGreaterThan(0);
    // The window is sized to the report: the card's margins, which hold its border, corners and
    // shadow, are part of it.
    const height = await drawn_height(current);
    expect((await sizes()).at(-1)).toBe(String(height));
    const before = (await sizes()).length;

    // Snapshots are drawn in order: once the smaller card has reported, a report of the first is in.
    await current.emit("card-snapshot", { ...CARD_FIXTURE, build: { version: "0.8.78", channel: "stable" } });
    await current.page.getByText("0.8.78").waitFor();
    await current.emit("card-snapshot", { ...CARD_FIXTURE, ...EMPTY_LISTS });
    await expect.poll(async () => Number((await sizes()).at(-1)), { message: "the emptied card's smaller size" }).toBeLessThan(height);
    expect((await sizes()).length).toBe(before + 1);
    const smaller = Number((await sizes()).at(-1));
    expect(smaller).toBe(await drawn_height(current));
  });
});

describe("the card in Turkish", () => {
  it("follows the language preference", async () => {
    const { page } = await open_card(CARD_FIXTURE, { lang: "tr" });
    await expect.poll(() => page.locator("h1").textContent()).toBe("Mağaza durumu");
  });
});

describe("accessibility of the card", () => {
  it.each(["light", "dark"])("has no axe-core violations in the %s theme", async (theme) => {
    const { page } = await open_card(CARD_FIXTURE, { theme });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    await page.getByRole("button", { name: "More" }).click();
    // The page's policy refuses inline scripts, and a script tag is one; evaluation is not.
    const violations = await axe_violations(page);
    await page.locator(".tc").screenshot({ path: `${SCREENSHOTS}/card-${theme}.png`, animations: "disabled" });
    expect(violations).toEqual([]);
  });
});
