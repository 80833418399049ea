// Which store apps without a folder become one app: the user's pairs first, then the pairs found
// by three ever looser comparisons of an iOS app with an Android app.
import type { Overrides } from "../host/host_records";
import type { ListedStoreApp, Pairing } from "./app_record";
import { close_id, plain_name } from "./app_match_forms";
import type { StoreAppPool } from "./store_app_pool";

export interface StorePair {
  ios: ListedStoreApp;
  android: ListedStoreApp;
  pairing: Exclude<Pairing, "folder" | "single">;
}

interface AutomaticPass {
  pairing: StorePair["pairing"];
  /** The form compared on the iOS side and on the Android side; empty never matches. */
  ios_form: (app: ListedStoreApp) => string;
  android_form: (app: ListedStoreApp) => string;
}

const AUTOMATIC_PASSES: readonly AutomaticPass[] = [
  { pairing: "id", ios_form: (ios) => ios.app.bundleId, android_form: (android) => android.app.id },
  { pairing: "close", ios_form: (ios) => close_id(ios.app.bundleId), android_form: (android) => close_id(android.app.id) },
  { pairing: "name", ios_form: (ios) => plain_name(ios.app.name), android_form: (android) => plain_name(android.app.name) },
];

const pair_id = (ios: string, android: string) => `${ios}\u0000${android}`;

function manual_pairs(pool: StoreAppPool, overrides: Overrides): StorePair[] {
  const pairs: StorePair[] = [];
  for (const pair of overrides.pairs) {
    const ios = pool.get(pair.ios);
    const android = pool.get(pair.android);
    if (ios?.store !== "ios" || android?.store !== "android" || !pool.is_free(ios) || !pool.is_free(android)) continue;
    pool.take(ios.key);
    pool.take(android.key);
    pairs.push({ ios, android, pairing: "manual" });
  }
  return pairs;
}

function automatic_pairs(
  pool: StoreAppPool,
  pass: AutomaticPass,
  barred: ReadonlySet<string>,
  studio_of: (app: ListedStoreApp) => string | null,
): StorePair[] {
  const androids_by_form = new Map<string, ListedStoreApp[]>();
  for (const android of pool.free()) {
    if (android.store !== "android") continue;
    const form = pass.android_form(android);
    if (form === "") continue;
    const same_form = androids_by_form.get(form);
    if (same_form) same_form.push(android);
    else androids_by_form.set(form, [android]);
  }
  const pairs: StorePair[] = [];
  for (const ios of pool.free()) {
    if (ios.store !== "ios") continue;
    const form = pass.ios_form(ios);
    const matching = (form === "" ? [] : (androids_by_form.get(form) ?? [])).filter(
      (android) => pool.is_free(android) && !barred.has(pair_id(ios.key, android.key)),
    );
    // Apps whose accounts belong to the same studio are the likelier pair; no studio counts as one.
    const studio = studio_of(ios);
    const android = matching.find((candidate) => studio_of(candidate) === studio) ?? matching[0];
    if (!android) continue;
    pool.take(ios.key);
    pool.take(android.key);
    pairs.push({ ios, android, pairing: pass.pairing });
  }
  return pairs;
}

/** Takes the paired apps from the pool; the pairs in the order they were made. */
export function pair_store_apps(
  pool: StoreAppPool,
  overrides: Overrides,
  account_studio: ReadonlyMap<string, string | null>,
): StorePair[] {
  const barred = new Set(overrides.unpairs.map((pair) => pair_id(pair.ios, pair.android)));
  const studio_of = (app: ListedStoreApp) => account_studio.get(app.account) ?? null;
  const pairs = manual_pairs(pool, overrides);
  for (const pass of AUTOMATIC_PASSES) pairs.push(...automatic_pairs(pool, pass, barred, studio_of));
  return pairs;
}
