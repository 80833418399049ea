import { describe, expect, it } from "vitest";
import { notification_texts, release_changes, type ReleaseChange } from "../../src/lib/release_changes";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { build_tray_summary } from "../../src/lib/tray_summary";
import { ios, play } from "../support/release_entries";

function entry(project: string, all: ReleaseEntry[], source = "live"): PortfolioApp {
  return { project, app: { name: project.toUpperCase() }, release: { source, all } };
}

const answer = (...apps: PortfolioApp[]) => ({ apps });

describe("release_changes", () => {
  it.each<[string, ReleaseEntry, ReleaseEntry, Partial<ReleaseChange> | null]>([
    ["review to approved", ios("1.1", "review"), ios("1.1", "approved"), { kind: "approved", from: "review", to: "approved" }],
    ["approved to rollout", play("1.1", "approved"), play("1.1", "rollout"), { kind: "live", store: "android" }],
    ["sent to rejected, with its reason", ios("1.1", "sent"), ios("1.1", "rejected", { reason: "  Guideline 2.1  " }), { kind: "rejected", reason: "Guideline 2.1" }],
    ["rollout to halted", play("1.1", "rollout"), play("1.1", "halted"), { kind: "halted" }],
    ["draft to review", ios("1.1", "draft"), ios("1.1", "review"), { kind: "state" }],
    ["the same version written longer", ios("1.1", "review"), ios("1.1.0", "approved"), { kind: "approved", version: "1.1.0" }],
    ["testing to draft", ios("1.1", "testing"), ios("1.1", "draft"), null],
    ["a phase that stays", ios("1.1", "review"), ios("1.1", "review"), null],
    ["a release the developer withdrew", ios("1.1", "review"), ios("1.1", "draft", { state: "DEVELOPER_REJECTED" }), null],
    ["a version not read before", ios("1.0", "review"), ios("1.1", "approved"), null],
    ["the same version on the other store", play("1.1", "review"), ios("1.1", "approved"), null],
  ])("%s", (_case, before, after, change) => {
    const changes = release_changes(answer(entry("/a", [before])), answer(entry("/a", [after])));
    expect(changes).toEqual(change === null ? [] : [expect.objectContaining({ project: "/a", name: "/A", ...change })]);
  });

  it("compares only apps read live both times, and nothing without an earlier answer", () => {
    const before = answer(entry("/a", [ios("1", "review")]), entry("/b", [ios("1", "review")], "config"));
    const after = answer(entry("/a", [ios("1", "approved")], "config"), entry("/b", [ios("1", "approved")]));
    expect(release_changes(before, after)).toEqual([]);
    expect(release_changes(null, after)).toEqual([]);
  });

  it("cuts a long reason to 160 characters", () => {
    const long = "x".repeat(200);
    const [change] = release_changes(answer(entry("/a", [ios("1", "review")])), answer(entry("/a", [ios("1", "rejected", { reason: long })])));
    expect(change?.reason).toHaveLength(160);
  });
});

describe("notification_texts", () => {
  const change = (kind: ReleaseChange["kind"], more: Partial<ReleaseChange> = {}): ReleaseChange => ({
    project: "/a",
    name: "Star Run",
    store: "ios",
    version: "2.5",
    from: "review",
    to: kind === "state" ? "review" : kind,
    kind,
    ...more,
  });

  it.each<[ReleaseChange, [string, string]]>([
    [change("rejected", { reason: "Guideline 2.1" }), ["Star Run: rejected by App Store", "Version 2.5 was rejected. Guideline 2.1"]],
    [change("rejected"), ["Star Run: rejected by App Store", "Version 2.5 was rejected."]],
    [change("approved", { store: "android" }), ["Star Run: approved", "Google Play 2.5 passed review and is ready for release."]],
    [change("live", { to: "rollout" }), ["Star Run: live", "App Store 2.5 is live."]],
    [change("halted"), ["Star Run: rollout halted", "App Store 2.5 was halted."]],
    [change("state", { from: "draft", to: "review" }), ["Star Run: store state changed", "App Store 2.5: In review"]],
  ])("%j", (input, texts) => {
    expect(notification_texts(input)).toEqual(texts);
  });
});

describe("build_tray_summary", () => {
  it("names each store's most telling phase, counts review and attention once per app, and says when muted", () => {
    const summary = build_tray_summary(
      [
        { key: "a", name: "A", status: entry("/a", [ios("2", "rejected"), ios("1", "live"), play("1", "live"), play("2", "halted")]) },
        { key: "b", name: "B", status: entry("/b", [ios("3", "review"), play("3", "sent")]) },
        { key: "c", name: "C", status: null },
      ],
      true,
    );
    expect(summary.apps).toEqual([
      { key: "a", name: "A", state: "iOS: Rejected · Play: Halted" },
      { key: "b", name: "B", state: "iOS: In review · Play: In review" },
      { key: "c", name: "C", state: "no release read yet" },
    ]);
    expect(summary).toMatchObject({ tooltip: "ferroquill · 1 in review · 1 needs you · muted", attention: 1, muted: true });
    expect(summary.labels).toEqual({
      open: "Open ferroquill",
      readNow: "Read the stores now",
      apps: "Apps",
      noApps: "No apps yet",
      mute: "Mute notifications for 1 hour",
      unmute: "Unmute notifications",
      update: "Check for updates",
      settings: "Settings",
      quit: "Quit ferroquill",
    });
  });

  it("is only the name without apps that need telling", () => {
    expect(build_tray_summary([{ key: "a", name: "A", status: entry("/a", [ios("1", "live")]) }], false)).toMatchObject({
      tooltip: "ferroquill",
      attention: 0,
    });
  });
});
