// The data provider on the main page, under the sample store: what it asks the host at start, what
// "read everything" reads, and the notifications a second live read gives.
import { beforeAll, describe, expect, it } from "vitest";
import { auto_read_plan } from "../src/data/auto_read_plan";
import { calls_settled, open_session, type PageSession } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";
import type { HostCall, ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();
let session: PageSession;
let host: ScriptedHostConfig;

type JsonEntry = { project: string; release: { all: { store: string; version: string; phase: string }[] } };

// One page for the file, left open from test to test (the browser's close ends it).
beforeAll(async () => {
  // A quiet page: nothing is read by itself, so every read below is one the test asked for.
  host = fixture_host(suite.fixture, { quiet: true });
  session = await open_session(suite.browser, { host });
  await session.page.goto(`${suite.server.origin}/index.html`);
  await session.page.waitForSelector("html[data-booted='1']");
  await calls_settled(session);
});

const args_of = (call: HostCall) => call.args as Record<string, unknown>;
const named = (calls: HostCall[], name: string) => calls.filter((call) => call.name === name);

function live_answer(): { apps: JsonEntry[]; at: string } {
  const entry = host.keyed?.["portfolio_status"]?.entries.find(({ match }) => match[0] === true);
  if (!entry || !("value" in entry.outcome)) throw new Error("the fixture has no live portfolio answer");
  return structuredClone(entry.outcome.value) as { apps: JsonEntry[]; at: string };
}

describe("the data provider on the main page", () => {
  it("asks the host at start for its one start-up answer and the tool's status, then checks the folders", async () => {
    const calls = (await session.calls()).filter((call) => !call.name.startsWith("plugin:"));
    expect(calls[0]?.name).toBe("page_start");
    expect(named(calls, "page_start")).toHaveLength(1);
    expect(named(calls, "sidecar_status")).toHaveLength(1);
    // Everything else the first frame shows came in the start-up answer.
    for (const single of ["app_info", "projects_list", "accounts_list", "workspace_get", "store_apps_cached"]) expect(named(calls, single)).toEqual([]);
    expect(named(calls, "cache_get").map(args_of)).not.toContainEqual({ method: "portfolio.status", projectId: "*", args: { live: true } });
    const listened = named(await session.calls(), "plugin:event|listen").map((call) => args_of(call)["event"]);
    // Each once: the data layer's events, the shell's routes and the card feeder's requests.
    expect(listened.sort()).toEqual([
      "card-request",
      "deep-link",
      "deep-link-folder",
      "sidecar-progress",
      "sidecar-stopped",
      "tool-download",
      "tray-action",
      "tray-route",
    ]);
    expect(named(calls, "portfolio_status").map(args_of)).toEqual([{ live: false, stores: [], job: expect.stringMatching(/^portfolio-/) }]);
    expect(named(calls, "tray_update").length).toBeGreaterThan(0);
    expect(session.console_errors).toEqual([]);
  });

  it("reads every item of every app's plan once, and the live portfolio once, on the tray's read action", async () => {
    const before = (await session.calls()).length;
    expect(await session.emit("tray-action", "read")).toBe(1);
    const calls = (await calls_settled(session)).slice(before);

    const reads = named(calls, "sidecar_call")
      .map(args_of)
      .filter((args) => args["method"] !== "project.icon")
      .map((args) => JSON.stringify([args["projectId"], args["method"], (args["params"] as { args: unknown }).args]));
    expect(new Set(reads).size).toBe(reads.length);
    const parsed = reads.map((text) => JSON.parse(text) as [string, string, unknown]);
    const read_of = (target: string) => parsed.filter(([read_target]) => read_target === target).map(([, method, args]) => [method, args]).sort();
    const planned = (folder: boolean, apple: boolean, play: boolean) =>
      auto_read_plan(folder, apple, play).map(({ method, args }) => [method, args]).sort();
    for (const project of suite.fixture.projects) {
      // A registry entry whose folder is gone has nothing to read.
      const expected = project.missing ? [] : planned(true, project.appleAccount !== null, project.playAccount !== null);
      expect(read_of(project.id), project.name).toEqual(expected);
    }
    expect(suite.fixture.projects.some(({ missing }) => missing)).toBe(true);
    // The store-only apps of the imported lists, under the targets the page made for them.
    const store_targets = [...new Set(parsed.map(([target]) => target).filter((target) => target.startsWith("store:")))];
    expect(store_targets.length).toBeGreaterThan(0);
    for (const target of store_targets) {
      expect(read_of(target)).toEqual(planned(false, target.includes("ios:"), target.includes("android:")));
    }
    expect(named(calls, "portfolio_status").map((call) => args_of(call)["live"])).toEqual([true]);
    expect(named(calls, "notify")).toEqual([]);
  });

  it("notifies once per release change of a second live read, and not again for the same answer", async () => {
    const answer = live_answer();
    const star_run = answer.apps.find((app) => app.project === suite.fixture.projects[0]?.path)!;
    const change = (store: string, version: string, phase: string) => {
      const release = star_run.release.all.find((entry) => entry.store === store && entry.version === version)!;
      release.phase = phase;
    };
    change("ios", "2.5.0", "approved");
    change("android", "2.5.0", "halted");
    await session.answer("portfolio_status", { value: answer });

    let before = (await session.calls()).length;
    await session.emit("tray-action", "read");
    const notes = named((await calls_settled(session)).slice(before), "notify").map(args_of);
    const route = JSON.stringify({ screen: "app", appId: suite.fixture.projects[0]?.id, tab: "releases" });
    expect(notes).toEqual([
      { title: "Star Run: approved", body: "App Store 2.5.0 passed review and is ready for release.", target: route },
      { title: "Star Run: rollout halted", body: "Google Play 2.5.0 was halted.", target: route },
    ]);

    before = (await session.calls()).length;
    await session.emit("tray-action", "read");
    expect(named((await calls_settled(session)).slice(before), "notify")).toEqual([]);
  });
});

describe("the first render of the main page", () => {
  // The number of cards drawn when the page marks that it drew for the first time.
  const COUNT_FIRST_CARDS = `new MutationObserver((_changes, observer) => {
    if (document.documentElement.getAttribute("data-booted") !== "1") return;
    observer.disconnect();
    globalThis.__FIRST_CARDS__ = document.querySelectorAll(".pf-card").length;
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-booted"] });`;
  const first_cards = (page: PageSession["page"]) => page.evaluate(() => (globalThis as { __FIRST_CARDS__?: number }).__FIRST_CARDS__);

  it("already draws the folders' cards with the start-up answer", async () => {
    const first = await open_session(suite.browser, { host: fixture_host(suite.fixture, { quiet: true }), init_scripts: [COUNT_FIRST_CARDS] });
    try {
      await first.page.goto(`${suite.server.origin}/index.html`);
      await first.page.waitForSelector("html[data-booted='1']");
      expect(await first_cards(first.page)).toBeGreaterThan(0);
    } finally {
      await first.close();
    }
  });

  it("draws without a start-up answer that does not come, and shows the cards once it does", async () => {
    const { fixture } = suite;
    const held_host = fixture_host(fixture, { quiet: true });
    held_host.answers = { ...held_host.answers, page_start: { held: true } };
    const slow = await open_session(suite.browser, { host: held_host, init_scripts: [COUNT_FIRST_CARDS] });
    try {
      await slow.page.goto(`${suite.server.origin}/index.html`);
      await slow.page.waitForSelector("html[data-booted='1']");
      expect(await first_cards(slow.page)).toBe(0);
      const start = { info: fixture.appInfo, projects: fixture.projects, accounts: fixture.accounts, workspace: fixture.workspace, storeApps: fixture.storeApps, live: null, sidecar: null };
      expect(await slow.settle("page_start", { value: start })).toBe(true);
      await slow.page.waitForSelector(".pf-card");
      expect(await slow.args_of("projects_list")).toEqual([]);
    } finally {
      await slow.close();
    }
  });
});
