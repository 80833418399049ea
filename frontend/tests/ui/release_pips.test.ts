// The five pips of a release: passed stages lit, the current one in its tone unless that tone says
// nothing more than "got here", and a partial rollout's share after them.
import { describe, expect, it } from "vitest";
import { release_progress } from "../../src/lib/release_progress";
import { release_pip_marks } from "../../src/ui/release_pips";
import { ios, play } from "../support/release_entries";

describe("release_pip_marks", () => {
  it.each([
    ["no release lights nothing", release_progress("ios", null), ["off", "off", "off", "off", "off"], null],
    ["a draft lights the build pip plainly", release_progress("ios", ios("1.0", "draft")), ["on", "off", "off", "off", "off"], null],
    ["a rejected release stands at review in bad", release_progress("ios", ios("1.1", "rejected")), ["on", "on", "bad", "off", "off"], null],
    ["a live release lights all but rollout and that in ok", release_progress("ios", ios("1.0", "live")), ["on", "on", "on", "on", "ok"], null],
    ["a partial rollout stays plain, its share written after", release_progress("android", play("2.0", "rollout", { fraction: 0.2 })), ["on", "on", "on", "on", "on"], "20%"],
    ["a finished rollout writes no share", release_progress("android", play("2.0", "rollout", { fraction: 1 })), ["on", "on", "on", "on", "on"], null],
    ["a halted rollout is bad with its share", release_progress("android", play("2.0", "halted", { fraction: 0.05 })), ["on", "on", "on", "on", "bad"], "5%"],
  ])("%s", (_case, progress, marks, share) => {
    expect(release_pip_marks(progress)).toEqual({ marks, share });
  });
});
