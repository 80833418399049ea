import { describe, expect, it } from "vitest";
import { raise_steps, rollout_control } from "../../../../src/app/tabs/releases/rollout_control";
import type { ReleaseEntry } from "../../../../src/lib/release_model";

const play = (phase: ReleaseEntry["phase"], fraction: number | null, track: string | null = "production"): ReleaseEntry => ({
  store: "android",
  version: "2.5.0",
  build: 250,
  phase,
  fraction,
  track,
});
const ios = (phase: ReleaseEntry["phase"], version: string, phased: ReleaseEntry["phased"] = null): ReleaseEntry => ({ store: "ios", version, phase, phased });

describe("raise_steps", () => {
  it.each([
    [null, [1, 2, 5, 10, 20, 50]],
    [0, [1, 2, 5, 10, 20, 50]],
    [1, [2, 5, 10, 20, 50]],
    [3, [5, 10, 20, 50]],
    [20, [50]],
    [49, [50]],
    [50, []],
    [80, []],
  ])("above %j offers %j", (percent, steps) => {
    expect(raise_steps(percent)).toEqual(steps);
  });
});

describe("rollout_control", () => {
  it.each([
    { name: "a Play rollout at 20 % raises only to 50", release: play("rollout", 0.2), control: { kind: "play", track: "production", percent: 20, halted: false, raiseTo: [50] } },
    { name: "a Play rollout at 50 % has nothing to raise to", release: play("rollout", 0.5), control: { kind: "play", track: "production", percent: 50, halted: false, raiseTo: [] } },
    { name: "a share is rounded to whole percent", release: play("rollout", 0.0149), control: { kind: "play", track: "production", percent: 1, halted: false, raiseTo: [2, 5, 10, 20, 50] } },
    { name: "a halted rollout raises nothing", release: play("halted", 0.05), control: { kind: "play", track: "production", percent: 5, halted: true, raiseTo: [] } },
    { name: "a rollout without a share", release: play("rollout", null, "beta"), control: { kind: "play", track: "beta", percent: null, halted: false, raiseTo: [1, 2, 5, 10, 20, 50] } },
    { name: "an unknown track is controlled on production", release: play("rollout", 0.1, "qa"), control: { kind: "play", track: "production", percent: 10, halted: false, raiseTo: [20, 50] } },
    { name: "a missing track is controlled on production", release: play("rollout", 0.1, null), control: { kind: "play", track: "production", percent: 10, halted: false, raiseTo: [20, 50] } },
    { name: "a live Play release has no control", release: play("live", null), control: { kind: "none" } },
    { name: "an active phased release", release: ios("rollout", "2.0", { state: "ACTIVE", day: 3 }), control: { kind: "phased", version: "2.0", state: "ACTIVE", day: 3 } },
    { name: "a paused phased release without a day", release: ios("halted", "2.0", { state: "PAUSED" }), control: { kind: "phased", version: "2.0", state: "PAUSED", day: 0 } },
    { name: "a phased release set up but not started", release: ios("review", "2.0", { state: "INACTIVE", day: 0 }), control: { kind: "none" } },
    { name: "one dot-less number may turn phased on", release: ios("draft", "7"), control: { kind: "phasedOn", version: "7" } },
    { name: "three numbers may turn phased on", release: ios("approved", "2.5.0"), control: { kind: "phasedOn", version: "2.5.0" } },
    { name: "four numbers may not", release: ios("review", "2.5.0.1"), control: { kind: "none" } },
    { name: "letters may not", release: ios("review", "2.5-beta"), control: { kind: "none" } },
    { name: "a live version may not", release: ios("live", "2.5.0"), control: { kind: "none" } },
    { name: "a rejected version may not", release: ios("rejected", "2.5.0"), control: { kind: "none" } },
    { name: "no release", release: null, control: { kind: "none" } },
  ])("$name", ({ release, control }) => {
    expect(rollout_control(release)).toEqual(control);
  });
});
