// On which lanes and under which store accounts one app's read runs, so the scheduler keeps each
// store's limits: an App Store read waits for App Store capacity and that account's spacing.
import type { AppRecord } from "../lib/app_record";
import type { PortfolioApp } from "../lib/portfolio_app";
import type { ReadLane } from "./read_scheduler";

export interface AppStores {
  apple: boolean;
  play: boolean;
}

const NO_STORES: AppStores = { apple: false, play: false };

/** The stores an app is read on; none for an app the list does not hold. */
export function stores_of_app(app: AppRecord | undefined, entry: PortfolioApp | undefined): AppStores {
  if (!app) return NO_STORES;
  const platforms = entry?.app?.platforms;
  // A folder's accounts stand in until a portfolio read has said which stores the app is on.
  const unknown_yet = !platforms;
  const side = (ignored: boolean, has_app: boolean, platform: unknown, account: string | null | undefined) =>
    !ignored && (has_app || Boolean(platform) || (unknown_yet && Boolean(account)));
  return {
    apple: side(app.ignoredStores.includes("ios"), app.ios !== null, platforms?.ios, app.project?.appleAccount),
    play: side(app.ignoredStores.includes("android"), app.android !== null, platforms?.android, app.project?.playAccount),
  };
}

// Work on the app folder's own files, whatever the method's name says.
const LOCAL_METHODS: ReadonlySet<string> = new Set([
  "project.listings",
  "project.editable",
  "scan",
  "analytics.compare",
  "aso.audit",
  "reviews.drafts",
  "project.declarations",
  "project.renders",
  "project.icon",
]);

export function lanes_for_method(method: string, stores: AppStores): ReadLane[] {
  if (method.startsWith("apple.")) return ["apple"];
  if (method.startsWith("play.")) return ["play"];
  if (LOCAL_METHODS.has(method)) return ["local"];
  const lanes: ReadLane[] = [];
  if (stores.apple) lanes.push("apple");
  if (stores.play) lanes.push("play");
  return lanes.length > 0 ? lanes : ["local"];
}

/** The account texts of the app's reads on those lanes. */
export function lane_accounts(app: AppRecord | undefined, lanes: readonly ReadLane[]): string[] {
  const accounts: string[] = [];
  if (lanes.includes("apple")) accounts.push(`apple:${app?.project?.appleAccount || app?.ios?.account || "default"}`);
  if (lanes.includes("play")) accounts.push(`play:${app?.project?.playAccount || app?.android?.account || "default"}`);
  return accounts;
}
