// The per-app models the portfolio, side bar and tray recompute for every app on each read, over
// a workspace of 500 apps, and the app list they start from. Run by hand:
// npx vitest bench --run tooling/portfolio.bench.ts (`npm test` does not run bench files.)
import { bench, describe } from "vitest";
import type { Account, Overrides, ProjectView } from "../src/host/host_records";
import { build_app_list } from "../src/lib/app_list";
import { attention_items, type HealthData } from "../src/lib/attention";
import type { PortfolioApp } from "../src/lib/portfolio_app";
import { current_and_next, type ReleaseEntry, type ReleasePhase } from "../src/lib/release_model";
import { app_status_line } from "../src/lib/status_line";
import { portfolio_feed } from "../src/screens/portfolio/portfolio_feed";
import { portfolio_row } from "../src/screens/portfolio/portfolio_rows";
import type { StoreAppEntry } from "../src/lib/store_apps";

const APPS = 500;
const PHASES: readonly ReleasePhase[] = ["live", "rollout", "review", "rejected", "halted", "draft", "testing", "approved"];

function releases(index: number): ReleaseEntry[] {
  const minor = index % 7;
  return [
    { store: "ios", version: `1.${minor}`, phase: "live", state: "READY_FOR_SALE", date: "2026-12-01T10:00:00Z" },
    { store: "ios", version: `1.${minor + 1}.0`, phase: PHASES[index % PHASES.length] as ReleasePhase },
    { store: "android", version: `1.${minor}`, phase: "live", fraction: null },
    { store: "android", version: `1.${minor + 1}`, phase: PHASES[(index + 3) % PHASES.length] as ReleasePhase, fraction: 0.2 },
  ];
}

function portfolio_entry(index: number): PortfolioApp {
  const all = releases(index);
  return {
    project: `/home/dev/apps/app-${index}`,
    errors: index % 50 === 0 ? ["The config could not be loaded"] : [],
    check: { problems: index % 10 === 0 ? ["apple.appId is missing"] : [], warnings: ["w1", "w2", "w3", "w4"].slice(0, index % 5) },
    release: {
      source: "live",
      all,
      ...current_and_next(
        all.filter((entry) => entry.store === "ios"),
        all.filter((entry) => entry.store === "android"),
      ),
    },
    storeErrors:
      index % 25 === 0
        ? { android: "GET https://x/applications/com.demo.app/edits -> 403 The caller does not have permission" }
        : {},
    catalog: { checked: "live", ok: index % 4 !== 0, missingIos: ["coins"], onlyAndroid: ["gems"] },
  };
}

function health(index: number): HealthData {
  const days = Array.from({ length: 28 }, (_, day) => `2026-11-${String(day + 1).padStart(2, "0")}`);
  const rate = 0.004 + (index % 9) * 0.001;
  return {
    play: {
      crash: days.map((date) => ({ date, values: { userPerceivedCrashRate: rate, userPerceivedCrashRate28dUserWeighted: rate } })),
      anr: days.map((date) => ({ date, values: { userPerceivedAnrRate: rate / 2, userPerceivedAnrRate28dUserWeighted: rate / 2 } })),
    },
  };
}

const apps = Array.from({ length: APPS }, (_, index) => ({
  key: `app-${index}`,
  name: `App ${index}`,
  entry: portfolio_entry(index),
  health: health(index),
}));

describe(`${APPS} apps`, () => {
  bench("attention_items", () => {
    for (const app of apps) attention_items(app.key, app.name, app.entry, app.entry, app.health);
  });

  bench("attention_items and app_status_line", () => {
    for (const app of apps) {
      const attention = attention_items(app.key, app.name, app.entry, app.entry, app.health);
      app_status_line({
        folderMissing: false,
        releases: app.entry.release?.all ?? [],
        attention,
        read: true,
        storeOnly: false,
      });
    }
  });
});

// 500 folders, 300 of them on both stores; 1,000 store apps over four accounts: the folders' own
// apps, 100 apps a store without a folder that pair by id, close ids or name, and 100 copies a
// store that a second account sees; a few links, pairs by hand, bars and ignored entries.
const FOLDERS = 500;
const STORE_APPS = 1000;
const ON_STORES = 300;

const list_accounts: Account[] = ["apple", "apple", "play", "play"].map((kind, n) => ({
  id: `${n}`.padStart(16, "a"),
  label: `Account ${n}`,
  kind: kind as Account["kind"],
  created: "",
  studio: n % 2 === 0 ? "studio-a" : null,
  profile: null,
  developerId: null,
}));
const [apple_1, apple_2, play_1, play_2] = list_accounts.map((account) => account.id) as [string, string, string, string];

const folders: ProjectView[] = Array.from({ length: FOLDERS }, (_, n) => ({
  id: `folder-${n}`,
  path: `/home/dev/apps/app-${n}`,
  name: `App ${n}`,
  playAccount: n < ON_STORES ? play_1 : null,
  appleAccount: n < ON_STORES ? apple_1 : null,
  added: "",
  missing: false,
  ferroquillPin: null,
}));
const summaries = new Map(
  folders.map((folder, n) => [
    folder.id,
    n < ON_STORES
      ? { apple: { appId: `64500${n}`, bundleId: `com.studio.app${n}` }, play: { packageName: `com.studio.app${n}` } }
      : { apple: { appId: null, bundleId: `com.studio.config-only${n}` } },
  ]),
);

function store_app(store: "ios" | "android", n: number): StoreAppEntry {
  // Apps past the folders' pair by id, then by close ids, then by name only.
  const bundle =
    n < ON_STORES + 50
      ? `com.studio.app${n}`
      : n < ON_STORES + 75
        ? `com.studio.app${n}.${store}`
        : `com.studio.${store}.app${n}`;
  return { store, id: store === "ios" ? `64500${n}` : bundle, bundleId: bundle, name: `App ${n}`, icon: null };
}
const ios_key = (account: string, n: number) => `ios:${account}:${store_app("ios", n).id}`;
const android_key = (account: string, n: number) => `android:${account}:${store_app("android", n).id}`;

const ON_ONE_ACCOUNT = (STORE_APPS - 2 * 100) / 2; // 400 apps a store, plus 100 copies each on the second accounts
const store_apps = new Map<string, StoreAppEntry[]>([
  [apple_1, Array.from({ length: ON_ONE_ACCOUNT }, (_, n) => store_app("ios", n))],
  [apple_2, Array.from({ length: 100 }, (_, n) => store_app("ios", n * 3))],
  [play_1, Array.from({ length: ON_ONE_ACCOUNT }, (_, n) => store_app("android", n))],
  [play_2, Array.from({ length: 100 }, (_, n) => store_app("android", n * 3))],
]);
const list_overrides: Overrides = {
  pairs: Array.from({ length: 10 }, (_, n) => ({ ios: ios_key(apple_1, 380 + n), android: android_key(play_1, 390 - n) })),
  unpairs: Array.from({ length: 10 }, (_, n) => ({ ios: ios_key(apple_1, 320 + n), android: android_key(play_1, 320 + n) })),
  links: Array.from({ length: 20 }, (_, n) => ({ key: ios_key(apple_2, n * 3), project: `folder-${ON_STORES + n}` })),
  appStudio: Array.from({ length: 20 }, (_, n) => ({ key: `project:folder-${n}`, studio: "studio-b" })),
  ignored: [
    ...Array.from({ length: 30 }, (_, n) => `project:folder-${n * 7}`),
    ...Array.from({ length: 20 }, (_, n) => `project:folder-${n * 5 + 1}:ios`),
    ...Array.from({ length: 20 }, (_, n) => `app:${android_key(play_1, ON_STORES + n)}`),
  ],
};

describe(`${FOLDERS} folders, ${STORE_APPS} store apps`, () => {
  bench("build_app_list", () => {
    build_app_list(folders, list_accounts, list_overrides, (folder) => summaries.get(folder.id), store_apps);
  });
});

// The screen's feed of every app: each app's releases, all of them dated, and its folder's joining,
// thousands of events made and sorted on every change of the rows.
function dated_entry(index: number): PortfolioApp {
  const entry = portfolio_entry(index);
  const all = [...releases(index), ...releases(index + 1), ...releases(index + 2)].map((release, n) => ({
    ...release,
    date: `2026-${String((n % 12) + 1).padStart(2, "0")}-${String((index % 28) + 1).padStart(2, "0")}T10:00:00Z`,
  }));
  return { ...entry, release: { ...entry.release, source: "live", all } };
}
const feed_rows = build_app_list(folders, list_accounts, list_overrides, (folder) => summaries.get(folder.id), store_apps).map((app, n) =>
  portfolio_row({ ...app, project: app.project && { ...app.project, added: "2026-11-02T08:00:00Z" } }, dated_entry(n), dated_entry(n), null),
);

describe(`the feed of ${feed_rows.length} apps`, () => {
  bench("portfolio_feed", () => {
    portfolio_feed(feed_rows, () => null).newest(8);
  });
});
