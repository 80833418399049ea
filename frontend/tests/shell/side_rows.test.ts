import { describe, expect, it } from "vitest";
import type { CachedHealth } from "../../src/data/saved_health";
import type { AppRecord } from "../../src/lib/app_record";
import type { HealthData } from "../../src/lib/attention";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import { kept_side_rows, side_rows } from "../../src/shell/side_rows";
import { play } from "../support/release_entries";
import { app_record } from "../support/portfolio_rows";

const APP = app_record("folder", { android: true });
const ROLLING: PortfolioApp = { release: { source: "live", all: [play("2.0", "rollout", { fraction: 0.2 })] } };

const crash_rows = (rate: number) => ({ crash: [{ date: "2026-12-01", values: { userPerceivedCrashRate: rate } }] });
const anr_rows = (rate: number) => ({ anr: [{ date: "2026-12-01", values: { userPerceivedAnrRate: rate } }] });

function line_of(live: PortfolioApp, health: HealthData | null, kept = kept_side_rows()) {
  const data = { apps: [APP], statusFor: () => ({}), liveFor: () => live };
  const healthOf = (app: AppRecord): CachedHealth | null =>
    app === APP && health ? { h: health, at: "2026-12-01T08:00:00Z" } : null;
  return side_rows(data, healthOf, kept)[0]!.line;
}

describe("side_rows with the saved health read", () => {
  it.each<[string, HealthData | null, object]>([
    ["a crash rate over the threshold, counted as a blocker", { play: crash_rows(0.02) }, { group: "attention", tone: "bad", text: "1 blocker" }],
    [
      "a crash rate near the threshold",
      { play: crash_rows(0.009) },
      { group: "attention", tone: "warn", text: "Crash rate near or over the Google Play threshold" },
    ],
    [
      "an ANR rate near the threshold",
      { play: anr_rows(0.0038) },
      { group: "attention", tone: "warn", text: "ANR rate near or over the Google Play threshold" },
    ],
    ["healthy rates", { play: { ...crash_rows(0.001), ...anr_rows(0.001) } }, { group: "progress", tone: "info" }],
    ["a failed health read", { play: { error: "403" } }, { group: "progress", tone: "info" }],
    ["no saved read", null, { group: "progress", tone: "info" }],
  ])("%s", (_, health, line) => {
    expect(line_of(ROLLING, health)).toMatchObject(line);
  });

  it("a rejection still outranks bad health", () => {
    const rejected: PortfolioApp = { release: { source: "live", all: [play("2.0", "rejected")] } };
    expect(line_of(rejected, { play: crash_rows(0.02) })).toMatchObject({ group: "attention", text: "Rejected · Play 2.0" });
  });

  it("builds a kept row again when its health arrives", () => {
    const kept = kept_side_rows();
    expect(line_of(ROLLING, null, kept).group).toBe("progress");
    expect(line_of(ROLLING, { play: crash_rows(0.02) }, kept).group).toBe("attention");
  });
});
