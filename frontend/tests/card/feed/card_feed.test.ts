import { describe, expect, it } from "vitest";
import type { CardSnapshot } from "../../../src/card/api/card_snapshot";
import type { Portfolio } from "../../../src/data/portfolio_lookup";
import type { Account, AppInfo, ProjectView, Settings } from "../../../src/host/host_records";
import { DEFAULT_SETTINGS } from "../../../src/host/settings_defaults";
import type { AppRecord, ListedStoreApp } from "../../../src/lib/app_record";
import { name_hue } from "../../../src/lib/names";
import type { PortfolioApp } from "../../../src/lib/portfolio_app";
import { CardFeed, card_apps, card_common, type CommonSource, type FeedApp } from "../../../src/card/feed/card_feed";

const NOW = Date.parse("2026-12-14T12:00:00.000Z");
const ASC = "https://appstoreconnect.apple.com";
const PLAY = "https://play.google.com/console/u/0/developers";

const folder = (id: string, accounts: Partial<Pick<ProjectView, "appleAccount" | "playAccount">> = {}): ProjectView => ({
  id,
  path: `/apps/${id}`,
  name: id,
  playAccount: null,
  appleAccount: null,
  added: "",
  missing: false,
  ferroquillPin: null,
  ...accounts,
});

const listed = (store: "ios" | "android", account: string, id: string): ListedStoreApp => ({
  key: `${store}:${account}:${id}`,
  account,
  store,
  app: { store, id, bundleId: "com.demo", name: "Demo", icon: null },
});

function app(key: string, parts: Partial<AppRecord> = {}): AppRecord {
  return {
    key,
    target: key,
    name: `App ${key}`,
    project: null,
    ios: null,
    android: null,
    studio: null,
    pairing: "single",
    ignoreKeys: [],
    ignored: false,
    ignoredStores: [],
    sideKeys: { ios: null, android: null },
    storeIcon: null,
    ...parts,
  };
}

const platforms = (ios: string | null, android: { appId: string; developerId?: string } | null): PortfolioApp => ({
  app: { platforms: { ios: ios === null ? null : { ascAppId: ios }, android } },
});

const PLAY_ACCOUNT: Account = { id: "p1", label: "Play", kind: "play", created: "", studio: null, profile: null, developerId: "4242" };

describe("card_apps", () => {
  it.each<[string, AppRecord, PortfolioApp | undefined, Pick<FeedApp, "asc" | "play">]>([
    ["links a folder's apps by the ids of its status", app("f", { project: folder("f", { appleAccount: "a1", playAccount: "p1" }) }),
      platforms("123", { appId: "777", developerId: "555" }),
      { asc: `${ASC}/apps/123/distribution`, play: `${PLAY}/555/app/777/app-dashboard` }],
    ["prefers the status's App Store id to the store app's", app("s", { ios: listed("ios", "a1", "999") }), platforms("123", null),
      { asc: `${ASC}/apps/123/distribution`, play: null }],
    ["falls back to the App Store app's own id, encoded", app("s", { ios: listed("ios", "a1", "9 9") }), undefined,
      { asc: `${ASC}/apps/9%209/distribution`, play: null }],
    ["takes the Play account's developer id when the status has none", app("g", { android: listed("android", "p1", "com.demo") }),
      platforms(null, { appId: "31" }), { asc: null, play: `${PLAY}/4242/app/31/app-dashboard` }],
    ["gives no Play link for an ignored Play side", app("f", { project: folder("f", { playAccount: "p1" }), ignoredStores: ["android"] }),
      platforms(null, { appId: "31" }), { asc: null, play: null }],
    ["gives no links to an app on no store", app("f", { project: folder("f") }), undefined, { asc: null, play: null }],
  ])("%s", (_case, record, status, links) => {
    const [fed] = card_apps([record], () => status, [PLAY_ACCOUNT]);
    expect(fed && { asc: fed.asc, play: fed.play }).toEqual(links);
  });

  it("leaves ignored apps out and keeps the list's order, names, hues and statuses", () => {
    const live: PortfolioApp = { release: { source: "live", all: [] } };
    const apps = [app("b", { name: "Beta" }), app("x", { ignored: true }), app("a", { name: "Alpha" })];
    const fed = card_apps(apps, (record) => (record.key === "a" ? live : undefined), []);
    expect(fed.map(({ key, target, name, hue, status }) => ({ key, target, name, hue, status }))).toEqual([
      { key: "b", target: "b", name: "Beta", hue: name_hue("Beta"), status: null },
      { key: "a", target: "a", name: "Alpha", hue: name_hue("Alpha"), status: live },
    ]);
  });
});

describe("card_common", () => {
  const portfolio = (at: string): Portfolio => ({ apps: [], at });
  const info: AppInfo = { version: "0.8.77", identifier: "x", platform: "linux", debug: false, home: null };
  const settings: Settings = { ...DEFAULT_SETTINGS, channel: "beta" };
  const base: CommonSource = { live: null, portfolio: null, busy: false, muteUntil: 0, now: NOW, info: null, settings };

  it.each<[string, Partial<CommonSource>, ReturnType<typeof card_common>]>([
    ["nothing read and nothing known", {}, { at: null, busy: false, muted: false, build: null }],
    ["the live read's time before the check's", { live: { value: portfolio("x"), at: "2026-12-14T11:00:00Z" }, portfolio: portfolio("2026-12-14T11:30:00Z") },
      { at: "2026-12-14T11:00:00Z", busy: false, muted: false, build: null }],
    ["the check's time without a live read", { portfolio: portfolio("2026-12-14T11:30:00Z") },
      { at: "2026-12-14T11:30:00Z", busy: false, muted: false, build: null }],
    ["a check without a time", { portfolio: portfolio("") }, { at: null, busy: false, muted: false, build: null }],
    ["muted until later, busy, with the build", { muteUntil: NOW + 1, busy: true, info },
      { at: null, busy: true, muted: true, build: { version: "0.8.77", channel: "beta" } }],
    ["a mute that ended now", { muteUntil: NOW }, { at: null, busy: false, muted: false, build: null }],
  ])("%s", (_case, parts, expected) => {
    expect(card_common({ ...base, ...parts })).toEqual(expected);
  });
});

type Pending = { method: string; target: string; args: unknown; resolve: (answer: unknown) => void; reject: (failure: unknown) => void };

/** A feed whose cache answers wait until the test gives them, and whose sends are recorded. */
function feed_under_test(send_fails = false) {
  const pending: Pending[] = [];
  const sent: CardSnapshot[] = [];
  const feed = new CardFeed({
    cached: (method, target, args) => new Promise((resolve, reject) => pending.push({ method, target, args, resolve, reject })),
    send: (snapshot) => {
      sent.push(snapshot);
      return send_fails ? Promise.reject(new Error("card snapshot refused")) : Promise.resolve();
    },
    now: () => NOW,
  });
  // Nothing saved for any read.
  const answer_all = () => {
    for (const read of pending.splice(0)) read.resolve(null);
  };
  return { feed, pending, sent, answer_all };
}

const OPTIONS = { at: null, busy: false, muted: false, build: null };
const fed_app = (key: string, status: PortfolioApp | null = null): FeedApp => ({
  target: `t-${key}`, key, name: `App ${key}`, hue: 1, status, asc: null, play: null,
});
const rejected = (version: string): PortfolioApp => ({ release: { source: "live", all: [{ store: "ios", version, phase: "rejected" }] } });
const low_review = { store: "apple", id: "r1", rating: 1, title: "Crashes", body: "on start", date: "2026-12-14T10:00:00.000Z" };
const bad_crash_rate = { play: { crash: [{ date: "2026-12-13", values: { userPerceivedCrashRate: 0.05 } }], anr: [] } };

describe("CardFeed", () => {
  it("reads each app's cached reviews of 30 days and health, counting failures and other shapes as none", async () => {
    const { feed, pending, sent } = feed_under_test();
    const gathering = feed.gather([fed_app("a"), fed_app("b"), fed_app("c")], OPTIONS);
    expect(pending.map(({ method, target, args }) => [target, method, args])).toEqual([
      ["t-a", "reviews.list", { days: 30 }], ["t-a", "health", {}],
      ["t-b", "reviews.list", { days: 30 }], ["t-b", "health", {}],
      ["t-c", "reviews.list", { days: 30 }], ["t-c", "health", {}],
    ]);
    const [a_reviews, a_health, b_reviews, b_health, c_reviews, c_health] = pending.splice(0);
    a_reviews?.resolve({ value: { ok: true, data: [low_review] }, at: "" });
    a_health?.resolve({ value: { ok: true, data: bad_crash_rate }, at: "" });
    b_reviews?.reject(new Error("cache unreadable"));
    b_health?.resolve(null);
    c_reviews?.resolve({ value: { ok: true, data: { reviews: [low_review] } }, at: "" });
    c_health?.reject(new Error("cache unreadable"));
    await gathering;
    expect(sent).toHaveLength(1);
    expect(sent[0]?.reviews.low.map((review) => review.app)).toEqual(["a"]);
    expect(sent[0]?.health).toEqual([{ app: "a", name: "App a", hue: 1, kinds: ["crash"] }]);
    expect(sent[0]?.apps).toBe(3);
  });

  it("sends two identical snapshots in a row once, and a changed one again", async () => {
    const { feed, sent, answer_all } = feed_under_test();
    for (const status of [rejected("1.0"), rejected("1.0"), rejected("1.1")]) {
      const gathering = feed.gather([fed_app("a", status)], OPTIONS);
      answer_all();
      await gathering;
    }
    expect(sent.map((snapshot) => snapshot.rejections.map((entry) => entry.version))).toEqual([["1.0"], ["1.1"]]);
  });

  it("drops a gathering that a newer one overtook, whichever answers come first", async () => {
    const { feed, pending, sent } = feed_under_test();
    const older = feed.gather([fed_app("a", rejected("1.0"))], OPTIONS);
    const older_reads = pending.splice(0);
    const newer = feed.gather([fed_app("a", rejected("2.0"))], OPTIONS);
    for (const read of pending.splice(0)) read.resolve(null);
    await newer;
    for (const read of older_reads) read.resolve(null);
    await older;
    expect(sent.map((snapshot) => snapshot.rejections.map((entry) => entry.version))).toEqual([["2.0"]]);
  });

  it("sends a snapshot the host refused again on the next gathering", async () => {
    const { feed, sent, answer_all } = feed_under_test(true);
    for (let round = 0; round < 2; round++) {
      const gathering = feed.gather([fed_app("a")], OPTIONS);
      answer_all();
      await gathering;
    }
    expect(sent).toHaveLength(2);
    expect(sent[1]).toEqual(sent[0]);
  });
});
