// Store-only apps by the thousand for the pairing table: one App Store and one Google Play list
// whose apps share neither ids nor names, so no app pairs by itself.
import type { StoreAppsEntry } from "../../src/host/host_records";
import type { Fixture } from "./fixtures";

/** The saved app lists of the fixture's first App Store and first Google Play account, `count` apps each. */
export function unpaired_store_apps(fixture: Fixture, count: number): StoreAppsEntry[] {
  const apple = fixture.accounts.find((account) => account.kind === "apple");
  const play = fixture.accounts.find((account) => account.kind === "play");
  if (!apple || !play) throw new Error("the fixture has no account of each store");
  const at = fixture.now.toISOString();
  const numbers = Array.from({ length: count }, (_, n) => n);
  const ios = numbers.map((n) => ({ store: "ios", id: `${7_100_000_000 + n}`, bundleId: `com.ledgerworks.tally${n}`, name: `Tally Sheet ${n}` }));
  const android = numbers.map((n) => ({ store: "android", id: `org.pixelfarm.quest${n}`, bundleId: `org.pixelfarm.quest${n}`, name: `Pixel Quest ${n}` }));
  return [
    { account: apple.id, entry: { value: { apps: ios }, at } },
    { account: play.id, entry: { value: { apps: android }, at } },
  ] as unknown as StoreAppsEntry[];
}
