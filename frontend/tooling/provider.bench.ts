// The data provider's live portfolio read over 500 app folders, with the host's answers scripted:
// the answer's entries typed, merged with the read before (a failed store keeps its releases),
// compared for notifications, and the app list and tray summary made anew. Run by hand:
// npx vitest bench --run tooling/provider.bench.ts (`npm test` does not run bench files.)
import { bench, describe } from "vitest";
import { DataService } from "../src/data/data_service";
import type { PageHost } from "../src/host/page_host";
import type { ProjectView, Settings } from "../src/host/host_records";
import { DEFAULT_SETTINGS } from "../src/host/settings_defaults";
import type { PortfolioApp } from "../src/lib/portfolio_app";
import { current_and_next, type ReleaseEntry, type ReleasePhase } from "../src/lib/release_model";

const APPS = 500;
const PHASES: readonly ReleasePhase[] = ["review", "approved", "live", "rollout", "rejected", "halted", "draft", "testing"];

const folders: ProjectView[] = Array.from({ length: APPS }, (_, n) => ({
  id: `folder-${n}`,
  path: `/home/dev/apps/app-${n}`,
  name: `App ${n}`,
  playAccount: null,
  appleAccount: null,
  added: "",
  missing: false,
  ferroquillPin: null,
}));

/** One app's live entry; `turn` moves its next releases on a phase and fails Play for every 25th app. */
function entry(folder: ProjectView, n: number, turn: number): PortfolioApp {
  const minor = n % 7;
  const play_failed = turn % 2 === 1 && n % 25 === 0;
  const all: ReleaseEntry[] = [
    { store: "ios", version: `1.${minor}`, phase: "live", state: "READY_FOR_SALE" },
    { store: "ios", version: `1.${minor + 1}.0`, phase: PHASES[(n + turn) % PHASES.length] as ReleasePhase },
    ...(play_failed
      ? []
      : [
          { store: "android", version: `1.${minor}`, phase: "live" } as ReleaseEntry,
          { store: "android", version: `1.${minor + 1}`, phase: PHASES[(n + turn + 3) % PHASES.length] as ReleasePhase, fraction: 0.2 } as ReleaseEntry,
        ]),
  ];
  const ios = all.filter((release) => release.store === "ios");
  const android = all.filter((release) => release.store === "android");
  return {
    project: folder.path,
    app: { name: folder.name, id: `com.studio.app${n}`, platforms: { ios: { bundleId: `com.studio.app${n}` }, android: { packageName: `com.studio.app${n}` } } },
    summary: { apple: { appId: `64500${n}`, bundleId: `com.studio.app${n}` }, play: { packageName: `com.studio.app${n}` } },
    release: { source: "live", all, ...current_and_next(ios, android) },
    storeErrors: { ios: "", android: play_failed ? "GET https://x/edits -> 503 backend error" : "" },
    check: { problems: [], warnings: [] },
  };
}

const answers = [0, 1].map((turn) => ({ apps: folders.map((folder, n) => entry(folder, n, turn)), at: `2026-12-14T10:0${turn}:00Z` }));
const settings: Settings = { ...DEFAULT_SETTINGS, refresh: { ...DEFAULT_SETTINGS.refresh, autoRead: false, everyMinutes: 0 } };
let turn = 0;

const host: PageHost = {
  label: "main",
  invoke: (name) => {
    const answer: Record<string, unknown> = {
      projects_list: folders,
      accounts_list: [],
      workspace_get: { studios: [], overrides: {}, settings },
      store_apps_cached: [],
      portfolio_status: answers[turn++ % 2],
    };
    return Promise.resolve(answer[name] ?? null);
  },
  listen: () => Promise.resolve(() => Promise.resolve()),
  startDragging: () => Promise.resolve(),
};
globalThis.__FQ_HOST__ = host;

const service = new DataService({ storage: null });
service.start();
await service.lists.reload();
await service.refreshPortfolio(true, true, true);

describe(`${APPS} apps`, () => {
  bench("live portfolio read and merge", async () => {
    await service.refreshPortfolio(true, true, true);
  });
});
