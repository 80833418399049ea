// A read that failed is said in the side bar's read line once the reads are over, never covered
// by "Everything read": also one the host stopped at its overall read limit.
import { expect, it } from "vitest";
import { app_id, open_main_page, open_side_app } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();

it.each<{ name: string; error: unknown }>([
  { name: "stopped at the overall read limit", error: { code: -32000, message: "did not finish the read apple.status within 300 s and was stopped" } },
  { name: "refused by the store", error: { code: -32000, message: "403 PERMISSION_DENIED" } },
])("the read line names a read $name", async ({ error }) => {
  const target = app_id(suite.fixture, "moon-maps", "store");
  const edit_host = (host: ScriptedHostConfig) => {
    host.answers!["workspace_get"] = { value: suite.fixture.workspace };
    for (const entry of host.keyed!["sidecar_call"]!.entries) {
      if (entry.match[0] === target && (entry.match[1] === "apple.status" || entry.match[1] === "play.status")) entry.outcome = { error };
    }
  };
  // Nothing saved: every read of the plan runs.
  const page = await open_main_page(suite, { edit_host, clock: "running", saved_reads: false });
  const failed = page.locator(".reader-line .reader-failed");
  // Reads of the start may end in bursts: the line names the failed read once its burst is over.
  await expect.poll(async () => ((await failed.count()) > 0 ? await failed.getAttribute("title") : "")).toMatch(/\nMoon Maps · (apple|play)\.status/);
  expect(await page.locator(".reader-line").innerText()).not.toContain("Everything read");
  // The sample store answers some automatic reads of other apps with a failure too.
  expect(await failed.innerText()).toMatch(/^\d+ reads? failed$/);

  // The app's own screen says which of its reads failed, above tabs that show earlier answers.
  await open_side_app(page, "Moon Maps");
  const notice = () => page.locator(".app-screen .app-failed-reads").allInnerTexts();
  await expect.poll(notice).toEqual([expect.stringMatching(/failed in the last round \([^)]*\b(apple|play)\.status\b/)]);
}, 120_000);
