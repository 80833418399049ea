// The store art tab on the main page over the sample store: Star Run's live art with at most three
// thumbnail reads at a time, its renders with the viewer, replacing an image with a picked file, a
// store-only app's read-only card, and how it looks.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { app_id, open_app_tab, type TabPageOptions } from "./support/app_tab_page";
import { axe_violations } from "./support/axe";
import { SCREENSHOTS, use_page_suite } from "./support/page_suite";

const PIXEL = "data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI5IiBoZWlnaHQ9IjE2Ii8+";

const suite = use_page_suite();

const picture = { value: { ok: true, outcome: "ok", exitCode: 0, command: "ferroquill", output: "", data: { dataUrl: PIXEL } } };

async function open_art(slug: string, kind: "folder" | "store", options: Partial<TabPageOptions> & { held_thumbs?: boolean } = {}): Promise<Page> {
  const target = app_id(suite.fixture, slug, kind);
  const calls = [
    { match: [target, "art.thumb"], outcome: options.held_thumbs ? { held: true as const } : picture },
    { match: [target, "project.render"], outcome: picture },
    ...(options.calls ?? []),
  ];
  return open_app_tab(suite, { appId: target, tab: "art", ready: ".art-tab .art-set", ...options, calls });
}

const tool_calls = async (method: string) =>
  (await suite.session!.calls()).filter((call) => call.name === "sidecar_call" && (call.args as { method: string }).method === method).map((call) => call.args as { params: { args: Record<string, unknown> } });

describe("an app folder's store art", () => {
  it("compares the live art with the folder and reads at most three thumbnails at a time", async () => {
    const page = await open_art("star-run", "folder", { held_thumbs: true });
    const live = page.locator(".card:has(h3:text-is('Live on the stores'))");
    expect(await live.locator(".card-sub").textContent()).toBe("App Store: 8 images · Google Play: 9 images");
    expect(await live.locator(".notice").first().textContent()).toContain(
      "2 store images are not in the app folder yet, 2 differ from your files. Pull from stores adds the missing ones and keeps yours.",
    );
    expect(await live.getByRole("group", { name: "Live on the stores" }).getByRole("button").allTextContents()).toEqual(["App Store", "Google Play"]);
    // Languages in sorted order, the first chosen: the German screenshots, one not pulled yet.
    expect(await live.getByRole("group", { name: "Images" }).getByRole("button").allTextContents()).toEqual(["de", "en"]);
    expect(await live.locator(".art-set-head h4").allTextContents()).toEqual(['iPhone 6.9"']);
    expect(await live.locator(".art-set .art-tile .chip").allTextContents()).toEqual(["same as the store", "same as the store", "same as the store", "not pulled yet"]);

    // Two icons and four screenshots want a thumbnail: three reads run, the others wait their turn.
    await expect.poll(async () => (await tool_calls("art.thumb")).length).toBe(3);
    await page.waitForTimeout(200);
    expect((await tool_calls("art.thumb")).length).toBe(3);
    await suite.session!.settle("sidecar_call", picture);
    await expect.poll(async () => (await tool_calls("art.thumb")).length).toBe(4);
    await suite.session!.settle("sidecar_call", { error: { code: -32603, message: "the ferroquill sidecar stopped" } });
    await expect.poll(async () => (await tool_calls("art.thumb")).length).toBe(5);
    expect(await live.locator(".art-none").allTextContents()).toEqual(["no preview"]);
    for (let left = 4; left > 0; left--) await suite.session!.settle("sidecar_call", picture);
    await expect.poll(async () => (await tool_calls("art.thumb")).length).toBe(6);

    // Google Play's English sets: its feature graphic is the widest tile.
    await live.getByRole("button", { name: "Google Play" }).click();
    await live.getByRole("button", { name: "en", exact: true }).click();
    await expect.poll(() => live.locator(".art-set-head h4").allTextContents()).toEqual(["Phone screenshots", "Feature graphic"]);
    expect(await live.locator(".art-set").last().locator(".art-tile").getAttribute("style")).toContain("width: 300px");
  });

  it("shows the renders with their checks, filters to the issues and pages through them in the viewer", async () => {
    const page = await open_art("star-run", "folder");
    expect(await page.locator(".rev-figures .kpi-label").allTextContents()).toEqual(["Images", "App previews", "Store errors", "Warnings"]);
    expect(await page.locator(".rev-figures .kpi-sub").first().textContent()).toBe("3 languages");
    const renders = page.locator(".card:has(h3:text-is('Store art'))");
    expect(await renders.locator(".card-sub").textContent()).toBe("store/renders");
    expect(await renders.getByRole("combobox", { name: "Variant" }).locator("option").allTextContents()).toEqual(["Base", "Variant b"]);
    expect(await renders.getByRole("button", { name: "Render en" }).count()).toBe(1);

    await renders.getByRole("button", { name: /^tr/ }).click();
    await renders.getByRole("checkbox", { name: "Only issues" }).check();
    await expect.poll(() => renders.locator(".art-set-head h4").allTextContents()).toEqual(["Google Play phone"]);
    expect(await renders.locator(".art-tile .art-issue").allTextContents()).toEqual(["text runs into the safe area at the bottom"]);
    await renders.getByRole("button", { name: /^en/ }).click();
    await expect.poll(() => renders.locator(".empty-title, h3").allTextContents()).toContain("No issues here");
    await renders.getByRole("checkbox", { name: "Only issues" }).uncheck();

    // The viewer pages through the ten files of the language and wraps from the last to the first.
    await renders.locator(".art-open").nth(4).click();
    const viewer = page.getByRole("dialog");
    await viewer.waitFor();
    // The viewer takes keys once its effects ran, the same moment its dialog takes the focus.
    await expect.poll(() => viewer.evaluate((dialog) => dialog.contains(document.activeElement))).toBe(true);
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    const position = async () => (await viewer.locator(".art-viewer-line").textContent())?.split(" · ").pop();
    await expect.poll(position).toBe("3 / 10");
    for (let step = 0; step < 8; step++) await page.keyboard.press("ArrowRight");
    await expect.poll(position).toBe("1 / 10");
    expect(await viewer.locator(".art-viewer-line").textContent()).toMatch(/^store\/renders\/en\/base\/apple\/01-title\.png · 1320×2868 · 410 KB · 1 \/ 10$/);
    await page.keyboard.press("Escape");
    await expect.poll(() => page.getByRole("dialog").count()).toBe(0);
    expect(await axe_violations(page)).toEqual([]);

    // The gallery page opens; a rendered image is shown in its folder, which the host allows.
    await renders.getByRole("button", { name: "Open review page" }).click();
    await renders.locator(".art-tile").first().click({ button: "right" });
    await page.getByRole("menuitem", { name: "Open file" }).click();
    const folder = app_id(suite.fixture, "star-run", "folder");
    await expect.poll(async () => (await suite.session!.args_of("project_reveal"))).toEqual([
      { projectId: folder, rel: "store/renders/index.html", open: true },
      { projectId: folder, rel: "store/renders/en/base/apple/01-title.png", open: false },
    ]);
  });

  it("replaces a rendered image with a picked file, and does nothing when the pick is cancelled", async () => {
    const target = app_id(suite.fixture, "star-run", "folder");
    const dry_run = { value: { ok: true, outcome: "ok", exitCode: 0, command: "ferroquill art replace --dry-run", output: "09:00:00 [local] would replace 01-title.png\n", data: {} } };
    const page = await open_art("star-run", "folder", {
      calls: [{ match: [target, "art.replace"], outcome: dry_run }],
      answers: {
        image_pick: { held: true },
        write_with_confirm: { value: { confirmed: false, stage: "dialog", dryRun: dry_run.value } },
      },
    });
    // A context menu closes at a scroll or a blur, which the page's own late work (reads ending,
    // notices above the tab) may bring while it is open: the menu is opened again, as a user would.
    const replace = async () => {
      const until = Date.now() + 60_000;
      for (;;) {
        await page.locator(".card:has(h3:text-is('Store art')) .art-tile").first().click({ button: "right" });
        try {
          return await page.getByRole("menuitem", { name: "Replace with a file" }).click({ timeout: 5_000 });
        } catch (error) {
          if (Date.now() > until) throw error;
        }
      }
    };
    await replace();
    await expect.poll(async () => suite.session!.settle("image_pick", { value: null })).toBe(true);
    await page.waitForTimeout(200);
    expect(await tool_calls("art.replace")).toEqual([]);

    await replace();
    await expect.poll(async () => suite.session!.settle("image_pick", { value: "/home/me/new-title.png" })).toBe(true);
    const sent = { from: "/home/me/new-title.png", to: "store/renders/en/base/apple/01-title.png" };
    await expect.poll(async () => (await tool_calls("art.replace")).map((call) => call.params.args)).toEqual([sent]);
    await page.getByRole("button", { name: "Continue to confirm" }).click();
    await expect.poll(async () => (await suite.session!.args_of("write_with_confirm"))).toEqual([
      expect.objectContaining({ method: "art.replace", projectId: target, args: sent }),
    ]);
  });
});

describe("a store-only app's store art", () => {
  it("shows the live art read-only, without the renders or a pull", async () => {
    const page = await open_art("word-garden", "store");
    const live = page.locator(".card:has(h3:text-is('Live on the stores'))");
    expect(await live.locator(".notice").first().textContent()).toContain("A store-only app: the live art is shown read-only.");
    expect(await live.locator(".card-foot").textContent()).toBe("Read-only on the stores.");
    expect(await page.getByRole("button", { name: "Pull from stores" }).count()).toBe(0);
    expect(await page.locator(".rev-figures").count()).toBe(0);
  });
});

describe("how the tab looks", () => {
  it.each(["light", "dark"] as const)("is saved as a screenshot in the %s theme", async (theme) => {
    const page = await open_art("star-run", "folder", { theme });
    await page.waitForSelector(".art-tab .art-frame img");
    await page.screenshot({ path: `${SCREENSHOTS}/art-tab-${theme}.png`, animations: "disabled", fullPage: true });
  });
});
