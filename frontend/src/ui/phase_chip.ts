// The chip that says where one release of one store stands. Google Play hides a release behind
// review and managed publishing without saying which, so its texts say what is known, no more.
import { format_ago, format_share, type TimeValue } from "../lib/format";
import { phase_text, type ReleaseEntry } from "../lib/release_model";
import type { Tone } from "../lib/tone";
import { page_text } from "../texts/page_text";

export interface PhaseChip {
  text: string;
  tone: Tone;
  /** The store's own state name, shown on hover. */
  title: string;
}

const PHASE_TONES: Readonly<Record<string, Tone>> = {
  live: "ok",
  rollout: "accent",
  halted: "bad",
  released: "info",
  approved: "ok",
  review: "warn",
  sent: "warn",
  rejected: "bad",
  testing: "info",
  draft: "neutral",
  other: "neutral",
};

function share_suffix(release: ReleaseEntry): string {
  const fraction = release.fraction;
  return typeof fraction === "number" && fraction < 1 ? ` ${format_share(fraction)}` : "";
}

function stale_suffix(release: ReleaseEntry, now: TimeValue): string {
  if (!release.pageStaleAt) return "";
  return ` · ${page_text("phase.pageStale", { when: format_ago(release.pageStaleAt, now) })}`;
}

function play_review_text(release: ReleaseEntry): string {
  if (release.managed) return page_text("phase.reviewManaged");
  const live = release.liveVersion?.trim();
  return live ? page_text("phase.reviewLive", { version: live }) : page_text("phase.playPending");
}

function chip_text_and_tone(release: ReleaseEntry, now: TimeValue): Omit<PhaseChip, "title"> {
  const play = release.store === "android";
  switch (release.phase) {
    case "rollout":
      return { text: page_text(play ? "phase.rollout" : "phase.phased") + share_suffix(release), tone: "accent" };
    case "halted":
      return { text: page_text(play ? "phase.halted" : "phase.paused") + share_suffix(release), tone: "bad" };
    default:
      break;
  }
  const stale = stale_suffix(release, now);
  if (play && release.phase === "released") return { text: page_text("phase.pageUnknown") + stale, tone: "neutral" };
  if (play && (release.phase === "review" || release.phase === "sent")) {
    return { text: play_review_text(release) + stale, tone: "warn" };
  }
  if (play && release.phase === "live" && stale) return { text: page_text("phase.live") + stale, tone: "ok" };
  const track = release.track?.trim();
  if (release.phase === "testing" && track) return { text: `${page_text("phase.testing")} · ${track}`, tone: "info" };
  return { text: phase_text(release.phase), tone: PHASE_TONES[release.phase] ?? "neutral" };
}

export function phase_chip(release: ReleaseEntry | null | undefined, now: TimeValue = Date.now()): PhaseChip {
  if (!release) return { text: page_text("phase.none"), tone: "neutral", title: "" };
  return { ...chip_text_and_tone(release, now), title: release.state ?? "" };
}
