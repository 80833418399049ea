import { describe, expect, it } from "vitest";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { pipeline_track, type PipelineTrack } from "../../src/ui/pipeline_tracks";
import { ios, play } from "../support/release_entries";

/** The five cells in one line: "-" ahead, "x" done, the tone at the current one, "tone:bar" with a bar. */
function cells(track: PipelineTrack): string {
  return track.cells
    .map((cell) => (cell.current ? (cell.bar === null ? cell.tone : `${cell.tone}:${cell.bar}`) : cell.done ? "x" : "-"))
    .join(" ");
}

describe("pipeline_track", () => {
  it.each<[string, ReleaseEntry[], PipelineTrack["store"], string, string, string]>([
    [
      "the coming release before the one on sale",
      [ios("2.0", "live"), ios("2.1", "approved"), play("3.0", "draft")],
      "ios",
      "x x ok - -",
      "2.1",
      "App Store: 2.1 · Approved",
    ],
    ["the release on sale when nothing comes next", [play("2.0", "live")], "android", "x x x x ok", "2.0", "Play: 2.0 · Live"],
    [
      "a partial rollout fills its cell to its share",
      [play("2.0", "rollout", { fraction: 0.2 })],
      "android",
      "x x x x accent:20",
      "2.0 · 20%",
      "Play: 2.0 · Rollout 20%",
    ],
    [
      "a tiny rollout still shows a sliver",
      [play("2.0", "rollout", { fraction: 0.02 })],
      "android",
      "x x x x accent:8",
      "2.0 · 2%",
      "Play: 2.0 · Rollout 2%",
    ],
    [
      "a halted rollout in the bad tone",
      [ios("2.0", "halted", { fraction: 0.5 })],
      "ios",
      "x x x x bad:50",
      "2.0 · 50%",
      "App Store: 2.0 · Halted 50%",
    ],
    [
      "a full rollout has no bar",
      [play("2.0", "rollout", { fraction: 1 })],
      "android",
      "x x x x accent",
      "2.0",
      "Play: 2.0 · Rollout",
    ],
    ["a draft stands at the build", [ios("1.0", "draft")], "ios", "neutral - - - -", "1.0", "App Store: 1.0 · Draft"],
    ["the other store's releases do not count", [ios("1.0", "live")], "android", "- - - - -", "–", "Play: No version yet"],
    ["a release without a version is no release", [play(null, "draft")], "android", "- - - - -", "–", "Play: No version yet"],
  ])("%s", (_, releases, store, drawn, value, label) => {
    const track = pipeline_track(store, releases, true);
    expect({ drawn: cells(track), value: track.value, label: track.label, off: track.off }).toEqual({
      drawn,
      value,
      label,
      off: false,
    });
  });

  it("draws a store the app is not on dimmed and empty, whatever it lists", () => {
    const track = pipeline_track("ios", [ios("2.0", "live")], false);
    expect({ drawn: cells(track), value: track.value, label: track.label, off: track.off }).toEqual({
      drawn: "- - - - -",
      value: "–",
      label: "App Store: Not on this store",
      off: true,
    });
  });
});
