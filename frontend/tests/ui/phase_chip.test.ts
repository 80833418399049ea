import { afterEach, describe, expect, it } from "vitest";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { set_page_language } from "../../src/texts/page_text";
import { phase_chip, type PhaseChip } from "../../src/ui/phase_chip";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

const NOW = Date.parse("2026-03-10T12:00:00Z");
const TWO_HOURS_AGO = new Date(NOW - 2 * 3_600_000).toISOString();
const STALE = "couldn't check the store page, as of 2 hr. ago";
const PENDING = "Not live yet: in review or blocked before review";

const chip = (text: string, tone: PhaseChip["tone"]) => ({ text, tone });

describe("phase_chip: text and tone", () => {
  it.each<[string, ReleaseEntry | null, Omit<PhaseChip, "title">]>([
    ["no release", null, chip("Not on this store", "neutral")],
    ["an App Store phased release with its share", ios("2.0", "rollout", { fraction: 0.2 }), chip("Phased 20%", "accent")],
    ["a small Play rollout keeps a digit", play("2.0", "rollout", { fraction: 0.055 }), chip("Rollout 5.5%", "accent")],
    ["a rollout at 100 % has no share", play("2.0", "rollout", { fraction: 1 }), chip("Rollout", "accent")],
    ["a rollout without a share", play("2.0", "rollout"), chip("Rollout", "accent")],
    ["a paused App Store phased release", ios("2.0", "halted", { fraction: 0.5 }), chip("Paused 50%", "bad")],
    ["a halted Play rollout", play("2.0", "halted", { fraction: 0.1 }), chip("Halted 10%", "bad")],
    [
      "a Play release whose page could not be checked",
      play("2.0", "released"),
      chip("Couldn't check the store page", "neutral"),
    ],
    [
      "the same, stale for two hours",
      play("2.0", "released", { pageStaleAt: TWO_HOURS_AGO }),
      chip(`Couldn't check the store page · ${STALE}`, "neutral"),
    ],
    ["an App Store release sold but unchecked", ios("2.0", "released"), chip("Couldn't check the store page", "info")],
    [
      "Play review under managed publishing, even with a live version",
      play("2.1", "review", { managed: true, liveVersion: "2.0" }),
      chip("In review / ready to publish (managed publishing)", "warn"),
    ],
    [
      "Play sent with a live version",
      play("2.1", "sent", { liveVersion: " 2.0 " }),
      chip("Not live yet (live: 2.0): in review or blocked before review", "warn"),
    ],
    ["Play review, nothing live", play("2.1", "review"), chip(PENDING, "warn")],
    [
      "Play review, stale page",
      play("2.1", "review", { pageStaleAt: TWO_HOURS_AGO }),
      chip(`${PENDING} · ${STALE}`, "warn"),
    ],
    ["App Store review", ios("2.1", "review"), chip("In review", "warn")],
    ["App Store sent", ios("2.1", "sent"), chip("In review", "warn")],
    ["Play live with a stale page", play("2.0", "live", { pageStaleAt: TWO_HOURS_AGO }), chip(`Live · ${STALE}`, "ok")],
    ["Play live", play("2.0", "live"), chip("Live", "ok")],
    ["the App Store has no stale page text", ios("2.0", "live", { pageStaleAt: TWO_HOURS_AGO }), chip("Live", "ok")],
    ["testing on a named track", play("2.1", "testing", { track: "internal" }), chip("Testing · internal", "info")],
    ["testing without a track", ios("2.1", "testing", { track: " " }), chip("Testing", "info")],
    ["approved", ios("2.1", "approved"), chip("Approved", "ok")],
    ["rejected", ios("2.1", "rejected"), chip("Rejected", "bad")],
    ["draft", play("2.1", "draft"), chip("Draft", "neutral")],
    ["other", play("2.1", "other"), chip("Other", "neutral")],
    ["a phase the page does not know", play("2.1", "archived" as ReleaseEntry["phase"]), chip("Other", "neutral")],
  ])("%s", (_, release, expected) => {
    const { text, tone } = phase_chip(release, NOW);
    expect({ text, tone }).toEqual(expected);
  });

  it("carries the store's own state as its title", () => {
    expect(phase_chip(ios("1.1", "rejected", { state: "DEVELOPER_REJECTED" }), NOW).title).toBe("DEVELOPER_REJECTED");
    expect(phase_chip(null, NOW).title).toBe("");
  });

  it("speaks Turkish with the Turkish share format", () => {
    set_page_language("tr");
    expect(phase_chip(play("2.0", "rollout", { fraction: 0.2 }), NOW).text).toBe("Kademeli yayın %20");
  });
});
