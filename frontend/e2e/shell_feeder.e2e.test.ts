// The tray card's feed on the main page: what the page sends with card_snapshot under the common
// fixture, and that a request with nothing new sends nothing.
import { beforeAll, describe, expect, it } from "vitest";
import type { CardSnapshot } from "../src/card/api/card_snapshot";
import { name_hue } from "../src/lib/names";
import { calls_settled, open_session, type PageSession } from "./support/browser";
import { fixture_host } from "./support/fixtures";
import { use_page_suite } from "./support/page_suite";
import type { HostCall } from "./support/scripted_host";

const suite = use_page_suite();
let session: PageSession;

// One page for the file, left open from test to test (the browser's close ends it).
beforeAll(async () => {
  // A quiet page: nothing is read by itself, so the statuses are the saved live read's.
  session = await open_session(suite.browser, { host: fixture_host(suite.fixture, { quiet: true }) });
  await session.page.goto(`${suite.server.origin}/index.html`);
  await session.page.waitForSelector("html[data-booted='1']");
  await calls_settled(session);
});

const snapshots_sent = (calls: HostCall[]) =>
  calls.filter((call) => call.name === "card_snapshot").map((call) => (call.args as { snapshot: CardSnapshot }).snapshot);

/** Asks as the card does; answers the snapshots the page sent for it. */
async function card_request(): Promise<CardSnapshot[]> {
  const before = (await session.calls()).length;
  expect(await session.emit("card-request", null)).toBe(1);
  return snapshots_sent((await calls_settled(session)).slice(before));
}

const MOVING: Readonly<Record<string, string>> = { review: "review", sent: "review", approved: "approved", rollout: "rollout", halted: "halted" };

/** The releases of every fixture app that the card lists, store-only apps included, as "name store version phase". */
function sample_releases(phases: (phase: string) => string | undefined): string[] {
  return suite.fixture.apps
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
    const names = new Set([...suite.fixture.projects.map((project) => project.name), ...suite.fixture.apps.map(({ app }) => app.name)]);
    expect(first.apps).toBe(names.size);
    const line = ({ name, store, version }: { name: string; store: string; version: string }, phase: string) =>
      `${name} ${store} ${version} ${phase}`;
    expect(first.releases.map((entry) => line(entry, entry.phase)).sort()).toEqual(sample_releases((phase) => MOVING[phase]));
    expect(first.rejections.map((entry) => line(entry, "rejected")).sort()).toEqual(
      sample_releases((phase) => (phase === "rejected" ? phase : undefined)),
    );
    for (const link of first.links) expect(link.hue).toBe(name_hue(link.name));
    expect(first.build).toEqual({ version: suite.fixture.appInfo.version, channel: suite.fixture.workspace.settings.channel });
    expect(first.muted).toBe(false);
    expect(session.console_errors).toEqual([]);
  });

  it("sends nothing on a card request when nothing changed", async () => {
    expect(await card_request()).toEqual([]);
  });

  // The card's own menu offers "Mute" or "Unmute" by the snapshot it holds: it must not wait for
  // the card to be shown again.
  it("sends one new snapshot as soon as notifications were muted, and nothing more on the next request", async () => {
    const before = (await session.calls()).length;
    expect(await session.emit("tray-action", "mute-toggle")).toBe(1);
    await expect.poll(async () => snapshots_sent((await session.calls()).slice(before))).toHaveLength(1);
    expect(snapshots_sent((await calls_settled(session)).slice(before))).toEqual([{ ...first, muted: true }]);
    expect(await card_request()).toEqual([]);
  });

  it("tells the card that everything is being read, and again once the reading ended", async () => {
    const before = (await session.calls()).length;
    expect(await session.emit("tray-action", "read")).toBe(1);
    const sent = snapshots_sent((await calls_settled(session)).slice(before));
    expect(sent.some((snapshot) => snapshot.busy)).toBe(true);
    expect(sent[sent.length - 1]?.busy).toBe(false);
  });
});
