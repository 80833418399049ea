// The apps a store app without a folder and with one store could be paired with by hand, the
// likeliest first.
import type { Store } from "../host/host_records";
import { page_locale } from "../texts/page_text";
import type { AppRecord, ListedStoreApp } from "./app_record";
import { close_id, plain_name } from "./app_match_forms";

// A side counts when the app has that store app, shown or ignored: a pair with one ignored side
// is still a pair.
function only_side(record: AppRecord): Store | null {
  const { ios, android } = record.sideKeys;
  if (ios !== null && android !== null) return null;
  if (ios !== null) return "ios";
  return android !== null ? "android" : null;
}

function side_app(record: AppRecord, store: Store): ListedStoreApp | null {
  return store === "ios" ? record.ios : record.android;
}

const same_form = (a: string, b: string) => a !== "" && a === b;

function score(a: AppRecord, a_app: ListedStoreApp, b: AppRecord, b_app: ListedStoreApp): number {
  let total = 0;
  if (same_form(close_id(a_app.app.bundleId), close_id(b_app.app.bundleId))) total += 4;
  if (same_form(plain_name(a.name), plain_name(b.name))) total += 2;
  if (a.studio !== null && a.studio === b.studio) total += 1;
  return total;
}

/** The one-store apps without a folder, not ignored, of the other store than `record`'s, best first. */
export function pairing_candidates(record: AppRecord, records: readonly AppRecord[]): AppRecord[] {
  const side = record.project === null ? only_side(record) : null;
  const app = side && side_app(record, side);
  if (!side || !app) return [];
  const other: Store = side === "ios" ? "android" : "ios";
  const scored = records.flatMap((candidate) => {
    const candidate_app = side_app(candidate, other);
    if (candidate.project !== null || candidate.ignored || only_side(candidate) !== other || !candidate_app) return [];
    return [{ candidate, score: score(record, app, candidate, candidate_app) }];
  });
  const collator = new Intl.Collator(page_locale());
  scored.sort((a, b) => b.score - a.score || collator.compare(a.candidate.name, b.candidate.name));
  return scored.map(({ candidate }) => candidate);
}
