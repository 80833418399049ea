import { describe, expect, it } from "vitest";
import { listing_problems, next_step, type NextStep, type NextStepInput } from "../../src/app/next_step";
import type { AttentionItem } from "../../src/lib/attention";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { QUIET_APP } from "../support/next_step_input";


const item = (tab: AttentionItem["tab"], tone: AttentionItem["tone"], text = `${tone} in ${tab}`): AttentionItem => ({
  app: "Star Run",
  projectId: "p1",
  tab,
  tone,
  text,
});

const release = (store: ReleaseEntry["store"], phase: ReleaseEntry["phase"], version: string, extra: Partial<ReleaseEntry> = {}): ReleaseEntry => ({
  store,
  phase,
  version,
  ...extra,
});

const blocker = { level: "blocker" };
const ENCRYPTION_UNSET = "apple.usesNonExemptEncryption is not set";
const EXPORT_COMPLIANCE = { level: "blocker", msg: "Export compliance is not answered", fix: "Set apple.usesNonExemptEncryption in the config" };
const field = (state: string) => ({ state });
const LISTINGS_OK = { problems: [], locales: [{ apple: { fields: [field("ok"), field("empty-optional")] }, play: null }] };
const unanswered = { store: "apple", id: "r1", rating: 2, body: "", date: "2026-01-01", reply: null };
const answered = { ...unanswered, id: "r2", reply: { text: "Thanks" } };

type Case = [string, Partial<NextStepInput>, Partial<NextStep>];

// Each section's rules in their order; every row also shows that the rules above it did not apply.
const CASES: Case[] = [
  // release
  [
    "a rejected release comes before open blockers",
    { releases: [release("android", "live", "2.3"), release("ios", "rejected", "2.4")], attention: [item("checks", "bad")] },
    { text: "2.4 was rejected on App Store", tone: "bad", tab: "releases", icon: "alertCircle" },
  ],
  ["a halted rollout", { releases: [release("android", "halted", "2.4", { fraction: 0.2 })] }, { text: "2.4 is halted on Google Play", tone: "bad", tab: "releases" }],
  [
    "config blockers and readiness blockers add up",
    { attention: [item("checks", "bad"), item("checks", "warn"), item("releases", "bad")], validate: { findings: [blocker, { level: "warn" }] }, releases: [release("ios", "approved", "2.4")] },
    { text: "2 blockers before submit", tone: "bad", tab: "checks", icon: "alertCircle" },
  ],
  ["one readiness blocker", { validate: { findings: [blocker] } }, { text: "1 blocker before submit" }],
  [
    "a missing answer that the config check and the readiness report both name is one blocker",
    { attention: [item("checks", "bad", ENCRYPTION_UNSET)], validate: { findings: [EXPORT_COMPLIANCE] } },
    { text: "1 blocker before submit", tab: "checks" },
  ],
  [
    "a staged rollout",
    { releases: [release("android", "rollout", "2.4", { fraction: 0.2 }), release("ios", "approved", "2.4")] },
    { text: "2.4 is rolling out at 20%", tone: "info", tab: "releases", icon: "rocket" },
  ],
  ["an approved release", { releases: [release("android", "rollout", "2.3", { fraction: 1 }), release("ios", "approved", "2.4")] }, { text: "2.4 is approved: release it", tone: "info", icon: "rocket" }],
  ["a draft to submit", { releases: [release("ios", "review", "2.4"), release("android", "testing", "2.5")] }, { text: "Submit 2.5 for review", tone: "info", tab: "releases", icon: "send" }],
  ["a release in review", { releases: [release("ios", "sent", "2.4")] }, { text: "2.4 is in review", tone: "neutral", tab: "releases", icon: "clock" }],
  [
    "a release held by managed publishing",
    { releases: [release("android", "review", "2.4", { managed: true })] },
    { text: "2.4 waits in Publishing overview (managed publishing)", tone: "neutral", tab: "releases" },
  ],
  ["a folder with nothing on a store yet", {}, { text: "Upload a first build", tone: "neutral", tab: "releases", icon: "upload" }],
  ["a live release", { releases: [release("ios", "live", "2.4"), release("android", "released", "2.4")] }, { text: "Live: 2.4", tone: "ok", tab: null, icon: "check" }],
  ["a store-only app not read yet", { hasFolder: false }, { text: "Release state shows once the stores are read", tone: "neutral", tab: null }],
  ["a folder whose next version is known but not read", { nextVersion: "1.0" }, { text: "Release state shows once the stores are read" }],
  // store
  ["a store-only app's store page", { section: "store", hasFolder: false, unsaved: 3 }, { text: "The live store page, read from the stores", tone: "neutral", tab: null, icon: "cloud" }],
  [
    "listing problems come before unsaved edits",
    { section: "store", unsaved: 2, listings: { problems: ["Keywords repeat the name"], locales: [{ play: { fields: [field("over")] }, apple: { fields: [field("missing"), field("ok")] } }] } },
    { text: "2 fields to fix · 1 listing problem", tone: "warn", tab: "listings", icon: "alert" },
  ],
  ["a bad field alone", { section: "store", listings: { locales: [{ apple: { fields: [field("over")] } }] } }, { text: "1 field to fix", tab: "listings" }],
  ["the tool's problems alone", { section: "store", listings: { problems: ["a", "b"], locales: [] } }, { text: "2 listing problems", tab: "listings" }],
  ["unsaved edits", { section: "store", unsaved: 1, listings: LISTINGS_OK }, { text: "1 unsaved edit", tone: "warn", tab: null, icon: "edit" }],
  ["listings never read", { section: "store" }, { text: "Listings not checked yet", tone: "neutral", tab: "listings", icon: "text" }],
  ["listings in step", { section: "store", listings: LISTINGS_OK }, { text: "Store page in step with the config", tone: "ok", tab: null }],
  // revenue
  [
    "a catalogue that differs between the stores",
    { section: "revenue", products: 3, catalog: { checked: "live", ok: false, missingAndroid: ["a"], onlyIos: ["b", "c"] } },
    { text: "3 products differ between the stores", tone: "warn", tab: "catalog", icon: "alert" },
  ],
  ["nothing to sell", { section: "revenue", catalog: { checked: "config", ok: false, onlyIos: ["b"] } }, { text: "No products yet: add one", tone: "neutral", tab: "catalog", icon: "plus" }],
  ["a catalogue in step", { section: "revenue", products: 4, subscriptions: 2, catalog: { checked: "live", ok: true } }, { text: "4 products · 2 subscriptions", tone: "ok", tab: null }],
  ["one product and one subscription", { section: "revenue", products: 1, subscriptions: 1, catalog: { checked: "live", ok: true } }, { text: "1 product · 1 subscription", tone: "ok", tab: null }],
  // players
  [
    "reviews without a reply come before game services",
    { section: "players", reviews: [unanswered, answered], games: { playApiDisabled: { title: "Play Games Services API" } } },
    { text: "1 review without a reply", tone: "warn", tab: "reviews", icon: "message" },
  ],
  ["the Play Games API switched off", { section: "players", reviews: [answered], games: { playApiDisabled: { title: "x" }, findings: [{ level: "error" }] } }, { text: "Play Games Services API is off", tone: "bad", tab: "games" }],
  [
    "game services errors",
    { section: "players", games: { findings: [{ level: "error" }, { level: "error" }, { level: "warn" }], apple: { changes: ["x"] } } },
    { text: "2 game services blockers", tone: "bad", tab: "games", icon: "alertCircle" },
  ],
  ["game services out of step", { section: "players", games: { apple: { changes: ["a"] }, play: { changes: ["b", "c"] } } }, { text: "Game services: 3 changes to sync", tone: "warn", tab: "games", icon: "upload" }],
  ["reviews never read", { section: "players", games: { findings: [{ level: "warn" }] } }, { text: "See what players say", tone: "neutral", tab: "reviews" }],
  ["every review answered", { section: "players", reviews: [answered] }, { text: "All reviews answered", tone: "ok", tab: null }],
  // health
  [
    "a health item speaks for itself, a warning in the warn tone",
    { section: "health", attention: [item("checks", "bad"), item("health", "warn", "ANR rate near or over the Google Play threshold")] },
    { text: "ANR rate near or over the Google Play threshold", tone: "warn", tab: "health", icon: "activity" },
  ],
  ["a bad health item", { section: "health", attention: [item("health", "bad", "Crash rate high")] }, { tone: "bad", text: "Crash rate high" }],
  [
    "problems to fix first",
    { section: "health", attention: [item("checks", "warn"), item("checks", "bad")], validate: { findings: [blocker, blocker] } },
    { text: "3 problems to fix first", tone: "bad", tab: "checks", icon: "shield" },
  ],
  [
    "the same missing answer from both is one problem",
    { section: "health", attention: [item("checks", "bad", ENCRYPTION_UNSET), item("checks", "bad")], validate: { findings: [EXPORT_COMPLIANCE] } },
    { text: "2 problems to fix first" },
  ],
  ["warnings only", { section: "health", attention: [item("checks", "warn"), item("releases", "warn")] }, { text: "1 warning to look at", tone: "warn", tab: "checks", icon: "shield" }],
  ["nothing found", { section: "health", attention: [item("catalog", "warn")] }, { text: "No problems found", tone: "ok", tab: null, icon: "check" }],
  // health that was not read well claims nothing, as the health tab shows nothing
  ["health never read", { section: "health", health: "unread" }, { text: "Health is not read yet", tone: "neutral", tab: "health", icon: "activity" }],
  ["health whose last read failed", { section: "health", health: "failed" }, { text: "Health unknown: its last read failed", tone: "warn", tab: "health", icon: "activity" }],
  ["health read into nothing usable", { section: "health", health: "unusable" }, { text: "Health unknown: its answer could not be used", tone: "warn", tab: "health" }],
  ["warnings still come before unknown health", { section: "health", health: "failed", attention: [item("checks", "warn")] }, { text: "1 warning to look at" }],
];

describe("the next step of a section", () => {
  it.each(CASES)("%s", (_case, input, expected) => {
    expect(next_step({ ...QUIET_APP, ...input })).toMatchObject(expected);
  });

  it("leaves no gap where a release has no version", () => {
    expect(next_step({ ...QUIET_APP, releases: [release("ios", "rejected", "")] }).text).toBe("was rejected on App Store");
  });
});

describe("listing problems", () => {
  it.each<[string, Parameters<typeof listing_problems>[0], ReturnType<typeof listing_problems>]>([
    ["nothing read into it", {}, { fields: 0, notes: 0 }],
    ["optional fields left empty", LISTINGS_OK, { fields: 0, notes: 0 }],
    ["the tool's problems and bad fields of both stores", { problems: ["a", "b"], locales: [{ play: { fields: [field("missing")] }, apple: { fields: [field("over")] } }, { play: null, apple: null }] }, { fields: 2, notes: 2 }],
  ])("%s", (_case, listings, counts) => {
    expect(listing_problems(listings)).toEqual(counts);
  });
});
