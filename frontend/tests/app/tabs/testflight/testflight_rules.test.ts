import { describe, expect, it } from "vitest";
import {
  beta_state_text,
  beta_state_tone,
  can_set_what_to_test,
  is_usable_build,
  on_app_store,
  read_testflight,
  testflight_figures,
  type BetaBuild,
} from "../../../../src/app/tabs/testflight/testflight_rules";

const build = (over: Partial<BetaBuild> = {}): BetaBuild => ({
  version: "2.5.0",
  build: 2503,
  processing: "VALID",
  internal: "IN_BETA_TESTING",
  external: "IN_BETA_REVIEW",
  ...over,
});

describe("usable builds", () => {
  it.each([
    ["a processed build in testing", build(), true],
    ["an expired build", build({ internal: "EXPIRED" }), false],
    ["a build still processing", build({ processing: "PROCESSING" }), false],
    ["a build without a number", build({ build: null }), false],
    ["a build with an empty number", build({ build: " " }), false],
    ["a build without an internal state", build({ internal: null }), true],
  ])("%s: %s", (_name, given, usable) => {
    expect(is_usable_build(given)).toBe(usable);
  });
});

describe("beta state chips", () => {
  it.each([
    ["IN_BETA_TESTING", "ok"],
    ["BETA_APPROVED", "ok"],
    ["READY_FOR_BETA_TESTING", "ok"],
    ["VALID", "ok"],
    ["WAITING_FOR_BETA_REVIEW", "warn"],
    ["IN_BETA_REVIEW", "warn"],
    ["PROCESSING", "warn"],
    ["READY_FOR_BETA_SUBMISSION", "warn"],
    ["EXPIRED", "neutral"],
    ["BETA_REJECTED", "bad"],
    ["PROCESSING_EXCEPTION_FAILED", "warn"],
    ["FAILED", "bad"],
    ["INVALID", "bad"],
    ["MISSING_EXPORT_COMPLIANCE", "bad"],
    ["NOT_READY", "neutral"],
    [null, "neutral"],
  ])("%s is %s", (state, tone) => {
    expect(beta_state_tone(state)).toBe(tone);
  });

  it("reads the state in lower case with spaces, and a dash when there is none", () => {
    expect(beta_state_text("READY_FOR_BETA_SUBMISSION")).toBe("ready for beta submission");
    expect(beta_state_text(undefined)).toBe("–");
  });
});

describe("figures", () => {
  it("sums testers over groups and counts only usable builds as ready", () => {
    const figures = testflight_figures({
      groups: [
        { id: "g1", name: "Studio", internal: true, testers: 6, builds: "all", publicLink: false },
        { id: "g2", name: "Friends", internal: false, testers: 38, builds: 4, publicLink: true },
      ],
      builds: [build(), build({ build: 2401, internal: "EXPIRED" })],
    });
    expect(figures).toEqual({ testers: 44, groups: 2, internal: 1, external: 1, builds: 2, usable: 1 });
  });

  it("takes a status without lists as empty", () => {
    expect(testflight_figures({})).toEqual({ testers: 0, groups: 0, internal: 0, external: 0, builds: 0, usable: 0 });
  });

  // Rows and the testers' group choice are keyed by these ids: a repeat is the same group or build.
  it("counts a group or a build the answer repeats once", () => {
    const group = { id: "g1", name: "Studio", internal: true, testers: 6, builds: "all", publicLink: false };
    const status = read_testflight({
      groups: Array.from({ length: 5_000 }, () => group),
      builds: Array.from({ length: 5_000 }, (_, n) => build({ build: 2503 + (n % 2) })),
      missingGroups: ["QA", "QA"],
    });
    expect(status?.missingGroups).toEqual(["QA"]);
    expect(testflight_figures(status ?? {})).toEqual({ testers: 6, groups: 1, internal: 1, external: 0, builds: 2, usable: 2 });
  });
});

describe("What to Test text", () => {
  it.each([
    ["New levels", true],
    ["  -- new levels", false],
    ["   ", false],
    ["x".repeat(4000), true],
    ["x".repeat(4001), false],
  ])("%j can be set: %s", (text, allowed) => {
    expect(can_set_what_to_test(text)).toBe(allowed);
  });
});

describe("whether TestFlight applies", () => {
  const folder = { project: {}, ios: null };
  const store_only = { project: null, ios: {} };
  const nothing = { project: null, ios: null };

  it.each([
    ["a folder whose config has no App Store side", folder, { app: { platforms: { android: {} } } }, false],
    ["a folder whose config has one", folder, { app: { platforms: { ios: {} } } }, true],
    ["a folder before its status is known", folder, undefined, true],
    ["a store-only App Store app without status", store_only, undefined, true],
    ["an app without folder, status or App Store side", nothing, undefined, false],
  ])("%s: %s", (_name, app, status, applies) => {
    expect(on_app_store(app, status)).toBe(applies);
  });
});
