// The one next step an app's hero offers, most urgent first: blockers before a release waiting to
// go out, a release before warnings, warnings before housekeeping.
import type { AttentionItem, AttentionTab } from "../lib/attention";
import { format_share } from "../lib/format";
import type { ReleaseEntry, ReleasePhase } from "../lib/release_model";
import { page_text } from "../texts/page_text";
import type { IconName } from "./icon_names";

export interface CallToActionInput {
  attention: readonly AttentionItem[];
  releases: readonly ReleaseEntry[];
  hasFolder: boolean;
  /** The app's folder is no longer where it was: nothing else can be done until it is found. */
  folderMissing?: boolean;
  nextVersion: string | null | undefined;
}

/** The part of the releases tab that a step names: the rollout controls, the sends for review, the versions. */
export type CallToActionControl = "rollout" | "submission" | "versions";

export interface CallToAction {
  text: string;
  /** The app tab the button opens. */
  tab: AttentionTab;
  icon: IconName;
  primary: boolean;
  /** What the button brings into view on that tab; null for the tab as a whole. */
  control: CallToActionControl | null;
  /** The first blocker's reason from the store, for the button's tooltip. */
  detail?: string;
  /** The button asks where the missing folder went instead of opening a tab. */
  locate?: true;
}

function first_in(releases: readonly ReleaseEntry[], phases: readonly ReleasePhase[]): ReleaseEntry | undefined {
  return releases.find((release) => (phases as readonly string[]).includes(release.phase));
}

const version_of = (release: ReleaseEntry) => ({ version: release.version?.trim() ?? "" });

function releases_step(text: string, icon: IconName, primary: boolean, control: CallToActionControl): CallToAction {
  // A release without a version leaves its placeholder empty; no space hangs at the end.
  return { text: text.trim(), tab: "releases", icon, primary, control };
}

export function call_to_action(input: CallToActionInput): CallToAction {
  const { attention, releases } = input;
  if (input.folderMissing) return { text: page_text("folder.locate"), tab: "releases", icon: "search", primary: true, control: null, locate: true };
  const blockers = attention.filter((item) => item.tone === "bad");
  const first_blocker = blockers[0];
  if (first_blocker) {
    const text = page_text("pf.ctaFix", { count: blockers.length });
    const detail = first_blocker.detail ? { detail: first_blocker.detail } : {};
    return { text, tab: first_blocker.tab || "checks", icon: "alertCircle", primary: true, control: null, ...detail };
  }
  // Rolling out, releasing and submitting are done from an app folder: a store-only app's releases
  // tab has no control for them, so its button never offers them.
  if (input.hasFolder) {
    const rollout = releases.find(
      (release) => release.phase === "rollout" && typeof release.fraction === "number" && release.fraction < 1,
    );
    if (rollout) {
      const text = page_text("pf.ctaRollout", { share: format_share(rollout.fraction as number) });
      return releases_step(text, "rocket", true, "rollout");
    }
    const approved = first_in(releases, ["approved"]);
    if (approved) return releases_step(page_text("pf.ctaRelease", version_of(approved)), "rocket", true, "submission");
    const unsent = first_in(releases, ["draft", "testing"]);
    if (unsent) return releases_step(page_text("pf.ctaSubmit", version_of(unsent)), "send", true, "submission");
  }
  const in_review = first_in(releases, ["review", "sent"]);
  if (in_review) return releases_step(page_text("pf.ctaReview", version_of(in_review)), "clock", false, "versions");
  const first_item = attention[0];
  if (first_item) {
    const text = page_text("pf.ctaWarnings", { count: attention.length });
    return { text, tab: first_item.tab || "checks", icon: "alert", primary: false, control: null };
  }
  if (input.hasFolder && !input.nextVersion?.trim()) return releases_step(page_text("pf.ctaUpload"), "upload", false, "submission");
  return releases_step(page_text("pf.ctaOpen"), "arrowRight", false, "versions");
}
