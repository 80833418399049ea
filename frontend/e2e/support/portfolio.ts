// The stand-in tool's "portfolio.status" entries (cli-sim/src/portfolio.cpp, releases.cpp) for
// the apps of the fixture workspace: app folders from their configs, store-only apps by their targets.
import type { Json, JsonObject, SampleAccounts, SampleApp, SampleRelease } from "./sample_store";
import { version_compare } from "../../src/lib/versions";

/** The store ids the host sends the tool for a store-only app, one part per side its target has. */
export interface StoreSides {
  apple: { appId: string; bundleId: string } | null;
  play: { packageName: string } | null;
}

/** One app as the tool is asked about it: an app folder with its config, or a store-only app. */
export type PortfolioTarget =
  | { kind: "folder"; path: string; name: string; config: JsonObject; app: SampleApp | null }
  | ({ kind: "store"; key: string; app: SampleApp } & StoreSides);

const PHASE_ORDER = ["live", "rollout", "halted", "released", "approved", "review", "sent", "rejected", "testing", "draft", "other"];
const ON_SALE = new Set(["live", "rollout", "halted", "released"]);

function phase_rank(phase: string): number {
  const rank = PHASE_ORDER.indexOf(phase);
  return rank === -1 ? 99 : rank;
}

function train(releases: SampleRelease[], version: string | null): Json {
  if (version === null) return null;
  const furthest = (store: SampleRelease["store"]): Json => {
    const entries = releases.filter((entry) => entry.store === store && version_compare(entry.version, version) === 0);
    entries.sort((a, b) => phase_rank(a.phase) - phase_rank(b.phase));
    return (entries[0] as unknown as JsonObject | undefined) ?? null;
  };
  return { version, ios: furthest("ios"), android: furthest("android") };
}

/** The version on sale and the newest one above it, each with its entry per store. */
export function release_trains(releases: SampleRelease[]): JsonObject {
  let current: string | null = null;
  let highest: string | null = null;
  for (const { version, phase } of releases) {
    if (highest === null || version_compare(version, highest) > 0) highest = version;
    if (ON_SALE.has(phase) && (current === null || version_compare(version, current) > 0)) current = version;
  }
  const next = highest !== null && (current === null || version_compare(highest, current) > 0) ? highest : null;
  return { current: train(releases, current), next: train(releases, next) };
}

function object_of(value: Json | undefined): JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? value : {};
}

function ids_of(list: Json | undefined): string[] {
  return (Array.isArray(list) ? list : []).flatMap((item) => {
    const id = object_of(item)["id"];
    return typeof id === "string" ? [id] : [];
  });
}

// Subscriptions are written flat or in groups ({"name", "subscriptions": [...]}).
function subscription_ids(config: JsonObject): string[] {
  const entries = Array.isArray(config["subscriptions"]) ? config["subscriptions"] : [];
  return entries.flatMap((entry) => ("subscriptions" in object_of(entry) ? ids_of(object_of(entry)["subscriptions"]) : ids_of([entry])));
}

function folder_summary(target: Extract<PortfolioTarget, { kind: "folder" }>): JsonObject {
  const { config } = target;
  const apple = object_of(config["apple"]);
  const play = object_of(config["play"]);
  const names_apple = "apple" in config;
  const names_play = "play" in config;
  const product_ids = ids_of(config["products"]);
  const sub_ids = subscription_ids(config);
  const summary: JsonObject = {
    name: target.name,
    profile: typeof config["profile"] === "string" ? config["profile"] : null,
    products: product_ids.length,
    subscriptions: sub_ids.length,
    productIds: product_ids,
    subscriptionIds: sub_ids,
    catalog: { ios: names_apple ? [...product_ids, ...sub_ids] : [], android: names_play ? [...product_ids, ...sub_ids] : [] },
    variants: ids_of(object_of(config["shots"])["variants"]),
  };
  if (names_apple) summary["apple"] = { appId: apple["appId"] ?? "", bundleId: apple["bundleId"] ?? "" };
  if (names_play) {
    summary["play"] = { packageName: play["packageName"] ?? "" };
    summary["playRelease"] = {
      category: play["category"] ?? "",
      managedPublishing: typeof play["managedPublishing"] === "boolean" ? play["managedPublishing"] : null,
      countries: Array.isArray(play["countries"]) ? play["countries"].length : null,
    };
    summary["playReports"] = "reportsBucket" in play;
  }
  if ("games" in config) summary["games"] = true;
  return summary;
}

/** The name the tool gives an app folder: its config's app name, else the folder's own name. */
export function folder_app_name(config: JsonObject, path: string): string {
  const name = object_of(config["app"])["name"];
  return typeof name === "string" && name !== "" ? name : (path.split("/").pop() ?? path);
}

/** The store sides the tool is asked about: a folder's config names them, a store-only app's target its own. */
export function sides(target: PortfolioTarget): { ios: boolean; android: boolean } {
  if (target.kind === "store") return { ios: target.apple !== null, android: target.play !== null };
  return { ios: "apple" in target.config, android: "play" in target.config };
}

function identity(target: PortfolioTarget, accounts: SampleAccounts): JsonObject {
  const app = target.app;
  const named = sides(target);
  // A folder is named by its config, a store-only app by what the host sends for its target.
  const apple = target.kind === "folder" ? object_of(target.config["apple"]) : { ...target.apple };
  const play = target.kind === "folder" ? object_of(target.config["play"]) : { ...target.play };
  const bundle_id = String(apple["bundleId"] ?? "");
  const package_name = String(play["packageName"] ?? "");
  const platforms: JsonObject = {};
  if (named.ios) platforms["ios"] = { bundleId: bundle_id, ascAppId: app?.apple?.appId ?? String(apple["appId"] ?? "") };
  if (named.android) {
    const developer = accounts.play.find((account) => account.id === app?.play?.account);
    platforms["android"] = { packageName: package_name, appId: app?.play ? (app.play.appId ?? "") : null, developerId: developer?.developerId ?? null };
  }
  const name = target.kind === "folder" ? target.name : target.app.name;
  return { name, id: bundle_id === "" ? package_name : bundle_id, platforms };
}

function live_release(target: PortfolioTarget): JsonObject {
  const named = sides(target);
  const all = (target.app?.releases ?? []).filter((entry) => (entry.store === "ios" ? named.ios : named.android));
  return { ...release_trains(all), source: "live", all: all as unknown as Json };
}

/** The tool's entry for one app; a live entry reads the releases, a config entry does not. */
export function portfolio_entry(target: PortfolioTarget, live: boolean, accounts: SampleAccounts): JsonObject {
  const entry: JsonObject = {
    project: target.kind === "folder" ? target.path : target.key,
    storeErrors: { ios: "", android: "" },
    staleStores: {},
    errors: [],
    check: { problems: [], warnings: [] },
    app: identity(target, accounts),
    release: live ? live_release(target) : { source: "config", all: [], current: null, next: null },
  };
  if (target.kind === "folder") {
    const summary = folder_summary(target);
    const check = object_of(target.app?.reads["check"]?.data);
    entry["summary"] = summary;
    entry["check"] = { problems: check["problems"] ?? [], warnings: check["warnings"] ?? [] };
    entry["catalog"] = {
      checked: live ? "live" : "config",
      ok: true,
      missingIos: [],
      missingAndroid: [],
      onlyIos: [],
      onlyAndroid: [],
      products: summary["products"] ?? 0,
      subscriptions: summary["subscriptions"] ?? 0,
      ...(live ? target.app?.portfolio.catalog : {}),
    };
  }
  return entry;
}
