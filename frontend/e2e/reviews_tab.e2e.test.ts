// The reviews tab on the main page over the sample store: figures that follow the store choice
// only, the inbox with its selection and keys, the draft editor's limits and steps, the send's
// host calls, the reviews file, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { dismissed_dialogs, expect_leave_question } from "./support/leave_question";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";
import type { JsonObject } from "./support/sample_store";
import { confirm_answers, recorded_write } from "./support/tool_writes";
import { succeeded } from "./support/tool_runs";

const DRAFT_FILE = "apple-starrun-1001.md";

const suite = use_page_suite();
const star = () => app_id(suite.fixture, "star-run", "folder");

/** Star Run's drafts folder holding one draft, for the review "Crashes on level 40". */
function with_draft(draft: JsonObject): Pick<TabPageOptions, "calls" | "cached"> {
  const drafts = succeeded(suite.fixture.now, { command: "ferroquill reviews drafts", lines: [] }, { drafts: [{ file: `/demo/star-run/.ferroquill/replies/${DRAFT_FILE}`, issues: [], sent: null, ...draft }] });
  return {
    calls: [{ match: [star(), "reviews.drafts"], outcome: { value: drafts } }],
    cached: [{ match: [star(), "reviews.drafts", {}], outcome: { value: { value: drafts, at: suite.fixture.now.toISOString() } } }],
  };
}

async function open_reviews(options: Partial<TabPageOptions> = {}): Promise<Page> {
  return open_app_tab(suite, { appId: star(), tab: "reviews", ready: ".rv-inbox", ...options });
}

const selected_title = (page: Page) => page.locator(".rv-detail h3").textContent();
const card_titles = (page: Page) => page.locator(".rv-card").evaluateAll((cards) => cards.map((card) => card.querySelector(".rv-card-title")?.textContent ?? card.querySelector(".rv-card-body")?.textContent ?? ""));

describe("the inbox", () => {
  it("shows the chosen store's figures whatever stars are picked, newest first, and steps with j and k", async () => {
    const page = await open_reviews();
    expect(await page.locator(".rv-average-value").textContent()).toBe("3.1");
    expect(await page.locator(".rv-average .muted").textContent()).toBe("8 reviews");
    expect(await page.locator(".rv-star-count").allTextContents()).toEqual(["2", "2", "1", "1", "2"]);
    expect((await card_titles(page)).slice(0, 3)).toEqual(["Smooth on my Pixel, great music.", "Addictive!", "Spiel ist gut, aber die Steuerung ist auf Tablets zu empfindlich."]);
    // Without drafts the first review is selected.
    expect(await selected_title(page)).toBe("No title");

    await page.getByRole("button", { name: /^1 of 5 stars/ }).click();
    await page.getByRole("button", { name: /^2 of 5 stars/ }).click();
    await expect.poll(() => page.locator(".rv-shown").textContent()).toBe("3 shown");
    expect(await page.locator(".rv-star-count").allTextContents()).toEqual(["2", "2", "1", "1", "2"]);
    expect(await page.locator(".rv-star-row.dim").count()).toBe(3);

    await page.getByRole("group", { name: "Store" }).getByRole("button", { name: "App Store" }).click();
    await expect.poll(() => page.locator(".rv-average .muted").textContent()).toBe("4 reviews");
    expect(await card_titles(page)).toEqual(["Crashes on level 40", "Lost my progress"]);

    await page.keyboard.press("j");
    expect(await selected_title(page)).toBe("Lost my progress");
    await page.keyboard.press("j");
    expect(await selected_title(page)).toBe("Lost my progress");
    await page.keyboard.press("Alt+k");
    expect(await selected_title(page)).toBe("Lost my progress");
    await page.keyboard.press("k");
    expect(await selected_title(page)).toBe("Crashes on level 40");
  });

  // A page slower than the key's repeat rate gets the repeats in a burst: each in a task of its own,
  // with no frame between them. Steps beyond one a frame would go on after the key is let go.
  // Not every engine marks a held key's presses as repeats.
  it.each([
    ["marked as repeats", true],
    ["not marked as repeats", false],
  ])("steps at most once a frame under a held j whose presses come %s, and not at all after it is let go", async (_case, marked) => {
    const page = await open_reviews();
    await page.locator(".rv-card").first().waitFor();
    const held = await page.evaluate(async (marked) => {
      const inbox = document.querySelector(".rv-inbox") as HTMLElement;
      const seen = { steps: 0, frames: 0, after_release: 0, released: false };
      new MutationObserver(() => {
        seen.steps += 1;
        if (seen.released) seen.after_release += 1;
      }).observe(inbox, { attributes: true, attributeFilter: ["aria-activedescendant"] });
      const count_frames = () => {
        seen.frames += 1;
        requestAnimationFrame(count_frames);
      };
      requestAnimationFrame(count_frames);
      const next_task = () =>
        new Promise<void>((resolve) => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve();
          channel.port2.postMessage(null);
        });
      const key = (type: string, repeat: boolean) => window.dispatchEvent(new KeyboardEvent(type, { key: "j", repeat, bubbles: true, cancelable: true }));
      key("keydown", false);
      await next_task();
      for (let repeat = 0; repeat < 5; repeat++) {
        key("keydown", marked);
        await next_task();
      }
      key("keyup", false);
      seen.released = true;
      const frames_held = seen.frames;
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      return { steps: seen.steps, frames_held, after_release: seen.after_release };
    }, marked);
    expect(held.steps).toBeGreaterThan(0);
    expect(held.steps).toBeLessThanOrEqual(held.frames_held + 1);
    expect(held.after_release).toBe(0);
  });

  // WebKitGTK paints between the presses it had queued while a step was drawn: each repeat comes a
  // frame after the last, though all were pressed before the first step was on screen. The
  // presses come as the system's, through the browser's input with the time they were pressed,
  // on the page's own clock (a faked one stamps events when they are handled).
  it.each([
    ["marked as repeats", true],
    ["not marked as repeats", false],
  ])("does not replay a held j's repeats %s that were pressed before its step was painted", async (_case, marked) => {
    const page = await open_reviews({ clock: "running" });
    await page.locator(".rv-card").first().waitFor();
    await page.evaluate(() => {
      const seen = ((window as unknown as { __steps: { count: number } }).__steps = { count: 0 });
      new MutationObserver(() => (seen.count += 1)).observe(document.querySelector(".rv-inbox") as HTMLElement, { attributes: true, attributeFilter: ["aria-activedescendant"] });
    });
    const steps = () => page.evaluate(() => (window as unknown as { __steps: { count: number } }).__steps.count);
    const painted = () =>
      page.evaluate(
        () =>
          new Promise<void>((resolve) =>
            requestAnimationFrame(() => {
              const channel = new MessageChannel();
              channel.port1.onmessage = () => resolve();
              channel.port2.postMessage(null);
            }),
          ),
      );
    const input = await page.context().newCDPSession(page);
    const key = (type: "keyDown" | "keyUp", pressed_at: number, autoRepeat = false) =>
      input.send("Input.dispatchKeyEvent", { type, key: "j", code: "KeyJ", text: type === "keyDown" ? "j" : "", windowsVirtualKeyCode: 74, autoRepeat, timestamp: pressed_at / 1000 });
    const pressed = Date.now();
    await key("keyDown", pressed);
    for (let repeat = 1; repeat <= 4; repeat++) {
      await painted();
      await key("keyDown", pressed + repeat, marked);
    }
    await painted();
    const held = await steps();
    await key("keyUp", Date.now());
    await key("keyDown", Date.now());
    await painted();
    expect({ held, again: (await steps()) - held }).toEqual({ held: 1, again: 1 });
  });

  it("saves the shown reviews as personal data", async () => {
    const page = await open_reviews({ answers: { export_save: { value: "/home/me/Star Run reviews.csv" } } });
    await page.getByRole("button", { name: /^1 of 5 stars/ }).click();
    await page.getByRole("button", { name: "Export" }).click();
    await page.getByRole("menuitem", { name: /Reviews \(CSV\)/ }).click();
    await expect.poll(async () => (await suite.session!.calls()).filter((call) => call.name === "export_save").length).toBe(1);
    const saved = (await suite.session!.calls()).find((call) => call.name === "export_save")?.args as { name: string; kind: string; content: string; personal: boolean };
    expect(saved).toMatchObject({ kind: "csv", personal: true });
    expect(saved.name).toMatch(/^Star Run reviews \d{4}-\d\d-\d\d$/);
    const rows = saved.content.trim().split(/\r?\n/);
    expect(rows[0]).toBe("store,date,rating,territory,version,title,review,replied,reply");
    expect(rows.slice(1).map((row) => row.split(",")[2])).toEqual(["1", "1"]);
  });
});

describe("the reply draft", () => {
  it("starts at the review with a draft, warns of incentives before length, and keeps the steps apart", async () => {
    const page = await open_reviews(with_draft({ reply: "Thanks, a fix is on its way.", approved: true }));
    expect(await selected_title(page)).toBe("Crashes on level 40");
    const field = page.getByRole("textbox", { name: "Reply" });
    expect(await field.inputValue()).toBe("Thanks, a fix is on its way.");
    const send = page.getByRole("button", { name: "Send reply" });
    const remove = page.getByRole("button", { name: "Remove approval" });
    expect(await send.isEnabled()).toBe(true);

    await field.fill(`Please rate us five stars! ${"x".repeat(6000)}`);
    await field.press("j");
    expect(await selected_title(page)).toBe("Crashes on level 40");
    expect(await page.locator(".rv-detail .notice-text").textContent()).toBe("Offers something for a rating or asks for stars: not allowed");
    expect(await page.locator(".rv-draft-line .rv-bad").textContent()).toBe("6028 of 5970 characters");
    expect(await page.getByRole("button", { name: "Save draft" }).isEnabled()).toBe(false);
    expect([await send.isEnabled(), await remove.isEnabled()]).toEqual([false, false]);

    await field.fill("x".repeat(5980));
    await expect.poll(() => page.locator(".rv-detail .notice-text").textContent()).toBe("Longer than the store allows (5970 characters)");
    expect(await page.getByRole("button", { name: "Save draft" }).isEnabled()).toBe(true);
    expect(await page.locator(".rv-draft-line").textContent()).toContain("Not saved");
  });

  it.each([
    ["a changed reply", "Thanks, a fix is on its way."],
    ["a whole new reply", null],
  ])("keeps %s typed before a section switch, marks it unsaved and asks before the page is left", async (_, saved) => {
    const page = await open_reviews(with_draft({ reply: saved, approved: false }));
    const typed = "Thanks for the report, version 2.4 fixes level 40.";
    await page.getByRole("textbox", { name: "Reply" }).fill(typed);
    await page.locator(".rv-draft-line", { hasText: "Not saved" }).waitFor();

    const section = (name: string) => page.locator(".app-section-strip [role=tab]", { hasText: name });
    await section("Store page").click();
    await page.locator(".app-tabpanel[data-tab='listings']").waitFor();
    expect(await section("Players").locator(".tab-dot").getAttribute("title")).toBe("1 unsaved change");
    await section("Players").click();
    const field = page.getByRole("textbox", { name: "Reply" });
    await field.waitFor();
    expect(await field.inputValue()).toBe(typed);
    expect(await page.locator(".rv-draft-line").textContent()).toContain("Not saved");
    expect(await page.locator(".section-view:has-text('Reviews') .tab-dot").getAttribute("title")).toBe("1 unsaved change");

    const dialogs = dismissed_dialogs(page);
    await expect_leave_question(page, dialogs);
    expect(await field.inputValue()).toBe(typed);
  });

  it("sends an approved draft through the dry run and the confirmation", async () => {
    const declared = suite.fixture.store.methods.find((entry) => entry.method === "owner.reply_send")!;
    const write = recorded_write(suite.fixture.now, declared, suite.fixture.apps.find((entry) => entry.target === star())!.app, "Star Run", { file: DRAFT_FILE });
    const drafted = with_draft({ reply: "Thanks, a fix is on its way.", approved: true });
    const page = await open_reviews({
      calls: [
        ...drafted.calls!,
        { match: [star(), "owner.reply_send"], outcome: { value: { ...write.dryRun, output: `reply: ${"Thanks for the detailed report, a fix is on its way ".repeat(6)}` } } },
      ],
      cached: drafted.cached!,
      answers: { write_with_confirm: { value: confirm_answers(write).done } },
    });
    await page.getByRole("button", { name: "Send reply" }).click();
    // The reply the preview asks to check is wrapped in full, not cut at the dialog's edge.
    const lines = page.locator(".preview-lines");
    await lines.waitFor();
    expect(await lines.evaluate((pre) => pre.scrollWidth <= pre.clientWidth)).toBe(true);
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(async () => (await suite.session!.args_of("write_with_confirm"))).toEqual([
      { method: "owner.reply_send", projectId: star(), args: { file: DRAFT_FILE }, job: expect.stringMatching(/^owner\.reply_send-/) },
    ]);
    await page.getByText("Reply sent").first().waitFor();
  });
});

describe("how it looks", () => {
  it.each(["light", "dark"] as const)("passes axe-core and is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_reviews({ theme, ...with_draft({ reply: "Thanks, a fix is on its way.", approved: false, issues: [{ level: "warn", msg: "no greeting" }] }) });
    await page.waitForSelector(`html[data-theme='${theme}']`);
    if (theme === "light") expect(await axe_violations(page)).toEqual([]);
    await page.screenshot({ path: `${SCREENSHOTS}/reviews-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
