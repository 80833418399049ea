// What a version train and its store lanes say: the train's title, the gap line of a store that
// lacks the version, the caption of the current stage and the rollout circle.
import { format_share } from "../../../lib/format";
import type { StoreSide } from "../../../lib/portfolio_app";
import { phase_text, store_presence, version_mismatch, type ReleaseEntry, type VersionTrain } from "../../../lib/release_model";
import { STAGES, type ReleaseProgress } from "../../../lib/release_progress";
import type { Tone } from "../../../lib/tone";
import { page_text } from "../../../texts/page_text";
import { phase_chip } from "../../../ui/phase_chip";
import { store_name } from "../../../ui/store_name";

export type TrainKind = "next" | "current";

export interface TrainHead {
  title: string;
  tone: Tone;
  solid: boolean;
  version: string;
}

const ON_SALE_PHASES: ReadonlySet<string> = new Set(["live", "rollout", "halted"]);

export function train_head(kind: TrainKind, train: VersionTrain, entries: readonly ReleaseEntry[]): TrainHead {
  if (kind === "next") return { title: page_text("tl.next"), tone: "accent", solid: true, version: train.version };
  const mismatch = version_mismatch(entries);
  if (mismatch) {
    return { title: page_text("tl.current"), tone: "neutral", solid: false, version: page_text("tl.bothVersions", { play: mismatch.android, ios: mismatch.ios }) };
  }
  const releases = [train.ios, train.android];
  const selling = releases.some((release) => release && ON_SALE_PHASES.has(release.phase));
  if (!selling) return { title: page_text("tl.released"), tone: "info", solid: false, version: train.version };
  // A halted rollout is on sale but stopped: a green "Live" over it would say all is well.
  if (releases.some((release) => release?.phase === "halted")) {
    return { title: page_text("phase.halted"), tone: "bad", solid: false, version: train.version };
  }
  return { title: page_text("tl.live"), tone: "ok", solid: false, version: train.version };
}

export interface GapLine {
  text: string;
  version: string;
}

/** The line in place of the stages when the store has no release of the train's version. */
export function gap_line(store: StoreSide, version: string, entries: readonly ReleaseEntry[], unreadable: boolean): GapLine {
  const name = store_name(store);
  const presence = store_presence(store, entries, unreadable);
  switch (presence.kind) {
    case "unreadable":
      return { text: page_text("tl.unreadable", { store: name }), version: page_text("common.unknown") };
    case "none":
      return { text: page_text("tl.notOnStore"), version: "" };
    case "other": {
      const now = presence.now.version ?? "";
      return { text: page_text("tl.otherVersion", { now, phase: phase_text(presence.now.phase), version }), version: now };
    }
    default:
      return { text: page_text("tl.noVersion", { version, store: name }), version: page_text("tl.notThisVersion") };
  }
}

/** Why the store rejected or halted the release, in its own words; null when it gave none. */
export function stop_reason(release: ReleaseEntry | null | undefined): string | null {
  if (release?.phase !== "rejected" && release?.phase !== "halted") return null;
  return release.reason?.trim() || null;
}

/** Only the current stage says more than its name. */
export function stage_caption(progress: ReleaseProgress): string | null {
  const release = progress.release;
  if (!release) return null;
  switch (STAGES[progress.at]) {
    case "testing":
      return progress.store === "ios" ? "TestFlight" : release.track?.trim() || page_text("stage.testing");
    case "review":
      return progress.store === "android" ? phase_chip(release).text : phase_text(release.phase);
    case "live":
      return release.phase === "released" ? phase_chip(release).text : null;
    default:
      return null;
  }
}

export interface RolloutCircle {
  percent: number;
  text: string;
  tone: Tone;
  share: number;
}

export function rollout_circle(progress: ReleaseProgress): RolloutCircle | null {
  if (STAGES[progress.at] !== "rollout" || progress.share === null) return null;
  const full = progress.share >= 1;
  const percent = full ? 100 : Math.round(progress.share * 100);
  const day = progress.release?.phased?.day;
  const day_text = typeof day === "number" ? ` · ${page_text("tl.day", { day })}` : "";
  const text = full ? page_text("tl.everyone") : format_share(percent / 100) + day_text;
  const tone: Tone = progress.tone === "bad" ? "bad" : full ? "ok" : "accent";
  return { percent, text, tone, share: Math.min(1, progress.share) };
}

/** Google Play waits for the owner to publish an approved release: the lane says where. */
export function publish_hint(release: ReleaseEntry | null): boolean {
  return release?.store === "android" && release.phase === "review" && release.managed === true && Boolean(release.liveVersion) && !release.pageStaleAt;
}
