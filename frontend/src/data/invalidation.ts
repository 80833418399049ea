// Which reads of an app a change made out of date. A write names the tool method that made it; the
// table says which reads show what that method changes, and whether the portfolio shows it too.
import { key_parts } from "./read_key";

export interface Invalidation {
  /** The methods whose reads are out of date; null: every read of the target. */
  methods: readonly string[] | null;
  portfolio: boolean;
}

interface Rule {
  matches: (method: string) => boolean;
  invalidation: Invalidation;
}

const named = (...methods: string[]) => (method: string) => methods.includes(method);
const starting = (prefixes: string[], ...methods: string[]) => (method: string) =>
  prefixes.some((prefix) => method.startsWith(prefix)) || methods.includes(method);
const reads = (methods: string[], portfolio = false): Invalidation => ({ methods, portfolio });

const RULES: readonly Rule[] = [
  { matches: named("owner.play_rollout", "owner.ios_phased"), invalidation: reads(["apple.status", "play.status"], true) },
  { matches: starting(["reviews."], "owner.reply_send"), invalidation: reads(["reviews.list", "reviews.drafts"]) },
  {
    matches: starting(["prices."], "owner.prices_import", "apple.iap", "apple.subscriptions", "play.products", "play.subscriptions"),
    invalidation: reads(["prices.current", "prices.diff", "catalog.diff", "validate", "scan"]),
  },
  {
    matches: named("apple.listing_pull", "play.listing_pull", "play.listing", "apple.appinfo", "apple.review_details"),
    invalidation: reads(["project.listings", "project.editable", "listing.live", "validate", "scan", "aso.audit"]),
  },
  {
    matches: starting(["art.", "shots."], "apple.screenshots", "apple.previews", "play.images", "icons"),
    invalidation: reads(["art.live", "project.renders", "project.icon", "validate", "scan"]),
  },
  { matches: starting(["apple.testflight_"], "owner.testflight_testers"), invalidation: reads(["apple.testflight_status"]) },
  { matches: starting(["owner.ppo_", "apple.ppo_"]), invalidation: reads(["apple.ppo_status"]) },
  { matches: named("apple.game_center", "play.games"), invalidation: reads(["games.status"]) },
  { matches: named("apple.encryption", "play.data_safety"), invalidation: reads(["project.declarations", "validate", "scan"]) },
  { matches: starting(["analytics."]), invalidation: reads(["analytics.compare"]) },
];

const EVERYTHING: Invalidation = { methods: null, portfolio: true };

/** The first rule that names the method; a method no rule knows may have changed anything. */
export function invalidation_for_write(method: string | undefined): Invalidation {
  if (method === undefined) return EVERYTHING;
  return RULES.find((rule) => rule.matches(method))?.invalidation ?? EVERYTHING;
}

/** Whether a read key of the target is out of date under the invalidation. */
export function invalidated_key(key: string, target: string, invalidation: Invalidation): boolean {
  const parts = key_parts(key);
  if (parts.target !== target) return false;
  if (invalidation.methods === null) return true;
  return invalidation.methods.includes(parts.method);
}
