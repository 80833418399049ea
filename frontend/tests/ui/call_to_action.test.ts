import { afterEach, describe, expect, it } from "vitest";
import type { AttentionItem } from "../../src/lib/attention";
import { set_page_language } from "../../src/texts/page_text";
import { call_to_action, type CallToAction, type CallToActionInput } from "../../src/ui/call_to_action";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

const item = (tone: AttentionItem["tone"], tab: AttentionItem["tab"] = "checks"): AttentionItem => ({
  app: "Star Run",
  projectId: "k",
  tone,
  text: "x",
  tab,
});

const base: CallToActionInput = { attention: [], releases: [], hasFolder: true, nextVersion: "2.1" };
const cta = (
  text: string,
  tab: CallToAction["tab"],
  icon: CallToAction["icon"],
  primary: boolean,
  control: CallToAction["control"] = null,
): CallToAction => ({ text, tab, icon, primary, control });

describe("call_to_action: the first rule that applies", () => {
  it.each<[string, Partial<CallToActionInput>, CallToAction]>([
    [
      "one blocker beats an approved release",
      { attention: [item("bad")], releases: [ios("2.0", "approved")] },
      cta("Fix 1 blocker", "checks", "alertCircle", true),
    ],
    [
      "blockers are counted without the warnings, and open the first blocker's tab",
      { attention: [item("warn", "health"), item("bad", "releases"), item("bad", "catalog")] },
      cta("Fix 2 blockers", "releases", "alertCircle", true),
    ],
    [
      "a partial rollout beats an approval",
      { releases: [ios("2.1", "approved"), play("2.0", "rollout", { fraction: 0.2 })], attention: [item("warn")] },
      cta("Roll out (now 20%)", "releases", "rocket", true, "rollout"),
    ],
    [
      "a finished rollout is not one to push",
      { releases: [play("2.0", "rollout", { fraction: 1 }), ios("2.1", "approved")] },
      cta("Release 2.1", "releases", "rocket", true, "submission"),
    ],
    [
      "the first approved release in list order",
      { releases: [play("2.2", "approved"), ios("2.1", "approved")] },
      cta("Release 2.2", "releases", "rocket", true, "submission"),
    ],
    [
      "a draft or a testing build is submitted",
      { releases: [ios("2.1", "review"), play("2.2", "testing")] },
      cta("Submit 2.2", "releases", "send", true, "submission"),
    ],
    [
      "a review is followed, not pushed",
      { releases: [ios("2.0", "live"), ios("2.1", "sent")] },
      cta("Follow review of 2.1", "releases", "clock", false, "versions"),
    ],
    [
      "a missing version reads as empty",
      { releases: [play(null, "draft")] },
      cta("Submit", "releases", "send", true, "submission"),
    ],
    [
      "warnings after the releases",
      { releases: [ios("2.0", "live")], attention: [item("warn", "health"), item("warn")] },
      cta("Look at 2 warnings", "health", "alert", false),
    ],
    ["one warning", { attention: [item("warn")] }, cta("Look at 1 warning", "checks", "alert", false)],
    [
      "a folder with nothing coming next",
      { releases: [ios("2.0", "live")], nextVersion: "  " },
      cta("Upload a build", "releases", "upload", false, "submission"),
    ],
    [
      "a store-only app has nothing to upload",
      { hasFolder: false, nextVersion: null },
      cta("Open releases", "releases", "arrowRight", false, "versions"),
    ],
    // Rolling out, releasing and submitting need the app folder: a store-only app is not offered them.
    [
      "a store-only app's rollout, approval and draft",
      { hasFolder: false, releases: [play("2.0", "rollout", { fraction: 0.2 }), ios("4.3.0", "approved"), ios("4.4", "draft")] },
      cta("Open releases", "releases", "arrowRight", false, "versions"),
    ],
    [
      "a store-only app's review is still followed",
      { hasFolder: false, releases: [ios("4.3.0", "approved"), ios("4.4", "review")] },
      cta("Follow review of 4.4", "releases", "clock", false, "versions"),
    ],
    [
      "a store-only app's warnings after its approval",
      { hasFolder: false, releases: [ios("4.3.0", "approved")], attention: [item("warn", "health")] },
      cta("Look at 1 warning", "health", "alert", false),
    ],
    ["a next version already on its way", { releases: [ios("2.0", "live")] }, cta("Open releases", "releases", "arrowRight", false, "versions")],
    [
      "a missing folder is found again before anything else, never uploaded to",
      { folderMissing: true, releases: [], nextVersion: null, attention: [item("bad")] },
      { ...cta("Locate…", "releases", "search", true), locate: true },
    ],
  ])("%s", (_, input, expected) => {
    expect(call_to_action({ ...base, ...input })).toEqual(expected);
  });

  it("falls back to the checks tab for an item without one", () => {
    const untabbed = { ...item("bad"), tab: "" as AttentionItem["tab"] };
    expect(call_to_action({ ...base, attention: [untabbed] }).tab).toBe("checks");
  });
});
