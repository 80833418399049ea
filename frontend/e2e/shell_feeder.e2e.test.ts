// The tray card's feed on the main page: what the page sends with card_snapshot under the common
// fixture, and that a request with nothing new sends nothing.
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { CardSnapshot } from "../src/card-api/card_snapshot";
import type { Settings } from "../src/host/host_records";
import { name_hue } from "../src/lib/names";
import { launch_chromium, open_session, type PageSession } from "./browser";
import { build_fixture, fixture_host, type Fixture } from "./fixtures";
import type { HostCall } from "./scripted_host";
import { serve_dist, type StaticServer } from "./static_server";

let browser: Browser;
let server: StaticServer;
let session: PageSession;
let fixture: Fixture;

beforeAll(async () => {
  [browser, server] = await Promise.all([launch_chromium(), serve_dist()]);
  fixture = build_fixture();
  // A quiet page: nothing is read by itself, so the statuses are the saved live read's.
  const settings: Settings = { ...fixture.workspace.settings, refresh: { ...fixture.workspace.settings.refresh, autoRead: false } };
  const host = fixture_host(fixture, { answers: { workspace_get: { value: { ...fixture.workspace, settings } } } });
  session = await open_session(browser, { host });
  await session.page.goto(`${server.origin}/index.html`);
  await session.page.waitForSelector("html[data-booted='1']");
  await calls_settled();
});

afterAll(async () => {
  await session?.close();
  await Promise.all([browser?.close(), server?.close()]);
});

/** The host's call log once no call has come for a while. */
async function calls_settled(quiet_ms = 800, limit_ms = 20_000): Promise<HostCall[]> {
  const end = Date.now() + limit_ms;
  let calls = await session.calls();
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, quiet_ms));
    const now = await session.calls();
    if (now.length === calls.length || Date.now() > end) return now;
    calls = now;
  }
}

const snapshots_sent = (calls: HostCall[]) =>
  calls.filter((call) => call.name === "card_snapshot").map((call) => (call.args as { snapshot: CardSnapshot }).snapshot);

/** Asks as the card does; answers the snapshots the page sent for it. */
async function card_request(): Promise<CardSnapshot[]> {
  const before = (await session.calls()).length;
  expect(await session.emit("card-request", null)).toBe(1);
  return snapshots_sent((await calls_settled()).slice(before));
}

const MOVING: Readonly<Record<string, string>> = { review: "review", sent: "review", approved: "approved", rollout: "rollout", halted: "halted" };

/** The releases of every fixture app that the card lists, store-only apps included, as "name store version phase". */
function sample_releases(phases: (phase: string) => string | undefined): string[] {
  return fixture.apps
    .flatMap(({ app }) => app.releases.flatMap(({ store, version, phase }) => {
      const shown = phases(phase);
      return shown ? [`${app.name} ${store} ${version} ${shown}`] : [];
    }))
    .sort();
}

describe("the card feeder on the main page", () => {
  let first: CardSnapshot;

  it("has sent the card a snapshot of the fixture's apps once the data was ready", async () => {
    const sent = snapshots_sent(await session.calls());
    expect(sent.length).toBeGreaterThan(0);
    first = sent[sent.length - 1]!;
    const names = new Set([...fixture.projects.map((project) => project.name), ...fixture.apps.map(({ app }) => app.name)]);
    expect(first.apps).toBe(names.size);
    const line = ({ name, store, version }: { name: string; store: string; version: string }, phase: string) =>
      `${name} ${store} ${version} ${phase}`;
    expect(first.releases.map((entry) => line(entry, entry.phase)).sort()).toEqual(sample_releases((phase) => MOVING[phase]));
    expect(first.rejections.map((entry) => line(entry, "rejected")).sort()).toEqual(
      sample_releases((phase) => (phase === "rejected" ? phase : undefined)),
    );
    for (const link of first.links) expect(link.hue).toBe(name_hue(link.name));
    expect(first.build).toEqual({ version: fixture.appInfo.version, channel: fixture.workspace.settings.channel });
    expect(first.muted).toBe(false);
    expect(session.console_errors).toEqual([]);
  });

  it("sends nothing on a card request when nothing changed", async () => {
    expect(await card_request()).toEqual([]);
  });

  it("sends one new snapshot on the next request once notifications were muted", async () => {
    expect(await session.emit("tray-action", "mute-toggle")).toBe(1);
    const sent = await card_request();
    expect(sent).toEqual([{ ...first, muted: true }]);
  });

  it("tells the card that everything is being read, and again once the reading ended", async () => {
    const before = (await session.calls()).length;
    expect(await session.emit("tray-action", "read")).toBe(1);
    const sent = snapshots_sent((await calls_settled()).slice(before));
    expect(sent.some((snapshot) => snapshot.busy)).toBe(true);
    expect(sent[sent.length - 1]?.busy).toBe(false);
  });
});
