// The per-app models the portfolio, side bar and tray recompute for every app on each read, over
// a workspace of 500 apps. Run by hand: npx vitest bench --run tooling/portfolio.bench.ts
// (`npm test` does not run bench files.)
import { bench, describe } from "vitest";
import { attention_items, type HealthData } from "../src/lib/attention";
import type { PortfolioApp } from "../src/lib/portfolio_app";
import { current_and_next, type ReleaseEntry, type ReleasePhase } from "../src/lib/release_model";
import { app_status_line } from "../src/lib/status_line";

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
