// Apps an import brings while the stores are being read are read right after that read, never
// left for the next round, and sit under "Not read yet" until then, never under "Live".
import { expect, it } from "vitest";
import { open_main_page } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();

type LiveCall = { live: boolean; stores: string[] };

it("reads the apps of an import pressed during the first read once that read is over", async () => {
  const { fixture } = suite;
  const edit_host = (host: ScriptedHostConfig) => {
    host.answers!["workspace_get"] = { value: fixture.workspace };
    host.answers!["store_apps_cached"] = { value: fixture.storeApps.map((entry) => ({ ...entry, entry: null })) };
    host.keyed!["store_apps_refresh"] = { by: ["id"], entries: fixture.storeApps.map((entry) => ({ match: [entry.account], outcome: { value: entry.entry } })) };
    host.keyed!["portfolio_status"]!.entries = host.keyed!["portfolio_status"]!.entries.map((entry) => (entry.match[0] === true ? { ...entry, outcome: { held: true } } : entry));
  };
  const page = await open_main_page(suite, { edit_host, saved_reads: false, clock: "running" });
  const live_calls = async () => (await suite.session!.args_of<LiveCall>("portfolio_status")).filter((args) => args.live);
  await expect.poll(async () => (await live_calls()).length).toBe(1);

  await page.getByRole("button", { name: "Import apps" }).first().click();
  await expect.poll(async () => (await suite.session!.args_of("store_apps_refresh")).length).toBe(fixture.storeApps.length);
  const store_only = fixture.apps.filter(({ portfolio }) => portfolio.kind === "store").map(({ target }) => target);
  await expect.poll(() => page.locator(".side-group[data-group='unread'] .side-app").count()).toBeGreaterThanOrEqual(store_only.length);
  expect(await page.locator(".side-group[data-group='live']").count()).toBe(0);

  await suite.session!.settle("portfolio_status", { value: { apps: [], at: new Date().toISOString() } });
  await expect.poll(async () => (await live_calls()).length).toBe(2);
  expect((await live_calls())[1]?.stores).toEqual(expect.arrayContaining(store_only));
}, 120_000);
