// Tool answers of thousands of elements whose ids repeat: each tab that lists them draws a screenful
// within seconds (it took from half a minute to several minutes when it drew every element), each
// repeated thing once, and counts the rows it left out.
import { describe, expect, it } from "vitest";
import { DRAWN_ROWS } from "../src/ui/MoreRows";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { grown_answers_script } from "./support/damaged_answers";
import { folder_editable } from "./support/folder_editable";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();
const DRAWN_WITHIN_MS = 20_000;

describe("a folder app whose every answer holds lists of 5,000", () => {
  it.each<{ tab: string; rows: string; more: boolean }>([
    { tab: "testflight", rows: ".tf-build", more: false },
    { tab: "listings", rows: ".ls-langs .btn", more: false },
    { tab: "catalog", rows: ".parity-item", more: false },
    { tab: "appinfo", rows: ".decl-types tbody tr", more: true },
    { tab: "prices", rows: ".price-matrix-row", more: false },
    { tab: "games", rows: ".games-items tbody tr", more: true },
    { tab: "art", rows: ".shots-row", more: false },
    { tab: "growth", rows: ".gr-line", more: true },
  ])("draws the $tab tab's rows", async ({ tab, rows, more }) => {
    const folder = app_id(suite.fixture, "star-run", "folder");
    const page = await open_app_tab(suite, {
      appId: folder,
      tab,
      ready: ".app-tabpanel",
      calls: [{ match: [folder, "project.editable"], outcome: { value: folder_editable(suite.fixture, folder) } }],
      init_scripts: [grown_answers_script({ target: folder, kinds: ["lists"] })],
    });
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
});
