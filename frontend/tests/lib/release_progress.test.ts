import { afterEach, describe, expect, it } from "vitest";
import type { ReleaseEntry, ReleasePhase } from "../../src/lib/release_model";
import { release_progress, release_progress_pair, STAGES, stage_text } from "../../src/lib/release_progress";
import { set_page_language } from "../../src/texts/page_text";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

describe("release_progress", () => {
  it.each<[string, ReleasePhase, Partial<ReleaseEntry>, boolean, number, string, number | null]>([
    ["draft", "draft", {}, false, 0, "neutral", null],
    ["draft with testers in TestFlight", "draft", {}, true, 1, "info", null],
    ["testing", "testing", {}, false, 1, "info", null],
    ["review", "review", {}, false, 2, "warn", null],
    ["sent", "sent", {}, false, 2, "warn", null],
    ["approved", "approved", {}, false, 2, "ok", null],
    ["rejected", "rejected", {}, false, 2, "bad", null],
    ["released with a public page", "released", { publicPage: "ok" }, false, 3, "info", null],
    ["released without an answer from the page", "released", { publicPage: "unknown" }, false, 3, "neutral", null],
    ["live", "live", { fraction: 0.2 }, false, 4, "ok", 1],
    ["rollout", "rollout", { fraction: 0.2 }, false, 4, "accent", 0.2],
    ["rollout of unknown share", "rollout", {}, false, 4, "accent", null],
    ["halted", "halted", { fraction: 0.05 }, false, 4, "bad", 0.05],
    ["other", "other", {}, false, 0, "neutral", null],
    ["testing is not moved by TestFlight", "testing", {}, true, 1, "info", null],
  ])("%s", (_, phase, more, in_testflight, at, tone, share) => {
    const entry = play("1.1", phase, { state: "STATE", ...more });
    expect(release_progress("android", entry, in_testflight)).toEqual({
      store: "android",
      release: entry,
      state: "STATE",
      at,
      tone,
      share,
    });
  });

  it("has no step without a release", () => {
    expect(release_progress("ios", null)).toEqual({
      store: "ios",
      release: null,
      state: "",
      at: -1,
      tone: "neutral",
      share: null,
    });
  });

  it("names the five steps in order, in the page language", () => {
    expect(STAGES.map(stage_text)).toEqual(["Build", "Testing", "Review", "Live", "Rollout"]);
    set_page_language("tr");
    expect(stage_text("review")).toBe("İnceleme");
  });
});

describe("release_progress_pair", () => {
  const train = { version: "1.2.0", ios: ios("1.2", "draft"), android: play("1.2.0", "review") };

  it.each<[string, unknown, number]>([
    ["a build of that version in internal testing", { builds: [{ version: "1.2", internal: "IN_BETA_TESTING" }] }, 1],
    ["one approved for external testing", { builds: [{ version: "1.2.0", external: "BETA_APPROVED" }] }, 1],
    ["one ready for testing", { builds: [{ version: "1.02", internal: "READY_FOR_BETA_TESTING" }] }, 1],
    ["a build of another version", { builds: [{ version: "1.1", internal: "IN_BETA_TESTING" }] }, 0],
    ["a build still processing", { builds: [{ version: "1.2", internal: "PROCESSING", external: "WAITING" }] }, 0],
    ["a failed TestFlight read", { error: "403" }, 0],
    ["no TestFlight read", null, 0],
  ])("moves the App Store draft to testing for %s: step %i", (_, testflight, at) => {
    const pair = release_progress_pair(train, testflight as never);
    expect(pair.ios.at).toBe(at);
    expect(pair.android).toEqual(release_progress("android", train.android));
  });

  it("gives two empty records without a train", () => {
    const pair = release_progress_pair(null, null);
    expect([pair.ios.at, pair.android.at]).toEqual([-1, -1]);
  });
});
