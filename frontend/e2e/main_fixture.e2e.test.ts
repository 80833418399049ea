// The main page under the common fixture: the demo workspace and the sample store's answers, as
// every later page test starts from.
import { beforeAll, describe, expect, it } from "vitest";
import { open_session, type PageSession } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();
let session: PageSession;

// One page for the file, left open from test to test (the browser's close ends it).
beforeAll(async () => {
  session = await open_session(suite.browser, { host: fixture_host(suite.fixture) });
  await session.page.goto(`${suite.server.origin}/index.html`);
  await session.page.waitForSelector("html[data-booted='1']");
});

/** Calls a host command from inside the page, through the object its bundle uses. */
async function page_invoke(name: string, args: Record<string, unknown>): Promise<{ value?: unknown; error?: unknown }> {
  return session.page.evaluate(
    ([command, sent]) =>
      globalThis.__FQ_HOST__!.invoke(command, sent).then(
        (value) => ({ value }),
        (error: unknown) => ({ error }),
      ),
    [name, args] as const,
  );
}

function app_target(name: string): string {
  const found = suite.fixture.apps.find(({ app }) => app.name === name);
  if (!found) throw new Error(`no ${name} in the fixture`);
  return found.target;
}

describe("the fixture workspace", () => {
  it("holds the demo's app folders, accounts and studios, and the store-only apps of the imported lists", () => {
    expect(suite.fixture.projects.map(({ name, appleAccount, playAccount }) => [name, appleAccount !== null, playAccount !== null])).toEqual([
      ["Star Run", true, true],
      ["Pocket Ledger", true, false],
      ["Tide Notes", false, true],
      ["Orbit Golf", false, false],
    ]);
    expect(suite.fixture.projects.filter(({ missing }) => missing).map(({ name }) => name)).toEqual(["Orbit Golf"]);
    expect(suite.fixture.accounts.map(({ label, kind, studio }) => [label, kind, studio])).toEqual([
      ["Demo Studio App Store", "apple", suite.fixture.studios[0]?.id],
      ["Demo Studio Google Play", "play", suite.fixture.studios[0]?.id],
      ["Northwind Agency App Store", "apple", suite.fixture.studios[1]?.id],
    ]);
    expect(suite.fixture.studios.map(({ name }) => name)).toEqual(["Demo Studio", "Northwind Agency"]);
    expect(suite.fixture.studios[0]?.color).toBe("indigo");
    // Named as the page names them: a pair of store apps is one app with both sides in its target.
    const [apple, play, agency] = suite.fixture.accounts.map(({ id }) => id);
    expect(suite.fixture.apps.filter(({ target }) => !/^[0-9a-f]{16}$/.test(target)).map(({ target, app }) => [target, app.name])).toEqual([
      [`store:ios:${apple}:6450009012:com.demostudio.wordgarden;android:${play}:com.demostudio.wordgarden`, "Word Garden"],
      [`store:ios:${agency}:6450007777:com.northwind.moonmaps`, "Moon Maps"],
    ]);
    const lists = suite.fixture.storeApps.map(({ entry }) => entry?.value.apps.map((app) => `${app.store} ${app.name}`));
    expect(lists).toEqual([
      ["ios Star Run", "ios Pocket Ledger", "ios Word Garden"].sort(),
      ["android Star Run", "android Tide Notes", "android Word Garden"].sort(),
      // The agency's key sees its own app and the bundle it shares with Demo Studio.
      ["ios Moon Maps", "ios Star Run"],
    ]);
  });
});

describe("the main page under the fixture", () => {
  it("starts without a refused call or a console error", async () => {
    expect((await session.calls()).filter((call) => call.refused)).toEqual([]);
    expect(session.console_errors).toEqual([]);
  });

  it.each<[string, string, Record<string, unknown>, (value: any) => unknown, unknown]>([
    ["the workspace", "workspace_get", {}, (answer) => answer.studios.map((studio: { name: string }) => studio.name), ["Demo Studio", "Northwind Agency"]],
    ["an App Store read with its versions from the releases", "sidecar_call",
      { method: "apple.status", projectId: "Star Run", params: null, job: null },
      (result) => [result.ok, result.quota.store, result.data.versions.map((version: any) => version.attributes.versionString)],
      [true, "apple", ["2.4.0", "2.5.0"]]],
    ["a Play read with its tracks", "sidecar_call", { method: "play.status", projectId: "Tide Notes", params: { args: {} }, job: "j-1" },
      (result) => result.data.tracks.map((track: { track: string }) => track.track), ["beta", "production"]],
    ["a check with findings", "sidecar_call", { method: "validate", projectId: "Star Run", params: null, job: null },
      (result) => [result.ok, result.outcome, result.exitCode, result.command], [true, "findings", 1, "ferroquill validate"]],
    ["a read picked by its argument", "sidecar_call",
      { method: "health.issue", projectId: "Star Run", params: { args: { issue: "sig-1" } }, job: null },
      (result) => [result.command, result.data.sample.version], ["ferroquill health issue --issue sig-1", "2.4.0 (2401)"]],
    ["a read of a store-only app", "sidecar_call", { method: "art.live", projectId: "Word Garden", params: null, job: null },
      (result) => result.ok, true],
    ["each store's read of a paired store-only app under its one target", "sidecar_call",
      { method: "play.status", projectId: "Word Garden", params: null, job: null },
      (result) => [result.data.packageName, result.data.tracks.map((track: { track: string }) => track.track)],
      ["com.demostudio.wordgarden", ["production"]]],
    ["a saved read from an hour ago", "cache_get", { method: "check", projectId: "Star Run", args: {} },
      (cached) => [cached.at, cached.value.data.warnings.length], ["2025-03-14T08:00:00Z", 2]],
    ["nothing saved for other arguments", "cache_get", { method: "check", projectId: "Star Run", args: { strict: true } },
      (cached) => cached, null],
    ["the portfolio check of the app folders", "portfolio_status", { live: false, stores: [], job: null },
      (answer) => answer.apps.map((app: any) => [app.app.name, app.release.source]),
      [["Star Run", "config"], ["Pocket Ledger", "config"], ["Tide Notes", "config"]]],
    ["the live portfolio with the releases on sale and next", "portfolio_status", { live: true, stores: [], job: "pf-1" },
      (answer) => answer.apps.map((app: any) => [app.app.name, app.release.current?.version ?? null, app.release.next?.version ?? null]),
      [["Star Run", "2.5.0", "2.5.1"], ["Pocket Ledger", "1.8.2", "1.9.0"], ["Tide Notes", "3.2.0", "3.2.1"], ["Word Garden", "1.3.0", "1.4.0"], ["Moon Maps", "4.2.0", "4.3.0"]]],
  ])("answers %s", async (_case, command, args, pick, expected) => {
    const target = typeof args["projectId"] === "string" ? { projectId: app_target(args["projectId"]) } : {};
    const answer = await page_invoke(command, { ...args, ...target });
    expect(answer.error).toBeUndefined();
    expect(pick(answer.value)).toEqual(expected);
  });

  it("fails a tool read the sample store has no answer for", async () => {
    const answer = await page_invoke("sidecar_call", { method: "listing.live", projectId: app_target("Star Run"), params: null, job: null });
    expect(answer).toEqual({ error: { code: -1, message: "the sample store has no answer for this sidecar_call" } });
  });
});
