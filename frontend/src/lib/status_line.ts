// The one line the side bar shows for an app, and the group it files the app under. The rules are
// tried in order of urgency: a rejection outranks blockers, blockers outrank a rollout.
import { page_text } from "../texts/page_text";
import type { AttentionItem } from "./attention";
import { MISSING } from "./format";
import type { ReleaseEntry, ReleasePhase } from "./release_model";
import type { Tone } from "./tone";
import { longest_version, normalize_version } from "./versions";
import { with_percent_sign } from "../texts/format_percent";

export type StatusGroup = "attention" | "progress" | "live" | "draft" | "unread";

/** The side bar shows its groups in this order. */
export const STATUS_GROUPS: readonly StatusGroup[] = ["attention", "progress", "live", "draft", "unread"];

export interface AppStatusLine {
  group: StatusGroup;
  text: string;
  tone: Tone;
}

export interface StatusInput {
  folderMissing: boolean;
  releases: readonly ReleaseEntry[];
  attention: readonly AttentionItem[];
  /** The stores were read live for this app. */
  read: boolean;
  storeOnly: boolean;
}

function what(release: ReleaseEntry): string {
  return `${release.store === "ios" ? "iOS" : "Play"} ${release.version?.trim() ?? ""}`.trim();
}

function first_in(releases: readonly ReleaseEntry[], phases: readonly ReleasePhase[]): ReleaseEntry | undefined {
  return releases.find((release) => (phases as readonly string[]).includes(release.phase));
}

/** The versions on sale, each once however the stores spell it. */
function versions_on_sale(releases: readonly ReleaseEntry[]): string {
  const spellings = new Map<string, string[]>();
  for (const release of releases) {
    const version = release.version?.trim();
    if (!version) continue;
    const key = normalize_version(version);
    spellings.set(key, [...(spellings.get(key) ?? []), version]);
  }
  return [...spellings.values()].map((group) => longest_version(group)).join(" / ");
}

const ON_SALE: readonly ReleasePhase[] = ["live", "released", "rollout"];

export function app_status_line(input: StatusInput): AppStatusLine {
  const { releases, attention } = input;
  if (input.folderMissing) return { group: "attention", text: page_text("side.missing"), tone: "bad" };
  const rejected = first_in(releases, ["rejected"]);
  if (rejected) return { group: "attention", text: page_text("side.rejected", { what: what(rejected) }), tone: "bad" };
  const halted = first_in(releases, ["halted"]);
  if (halted) return { group: "attention", text: page_text("side.halted", { what: what(halted) }), tone: "bad" };
  const blockers = attention.filter((item) => item.tone === "bad").length;
  if (blockers > 0) return { group: "attention", text: page_text("side.blockers", { count: blockers }), tone: "bad" };
  const health = attention.find((item) => item.tab === "health");
  if (health) return { group: "attention", text: health.text, tone: health.tone };

  const rolling = releases.find(
    (release) => release.phase === "rollout" && typeof release.fraction === "number" && release.fraction < 1,
  );
  if (rolling) {
    const share = with_percent_sign(String(Math.round((rolling.fraction as number) * 100)));
    return { group: "progress", text: page_text("side.rollout", { share, what: what(rolling) }), tone: "info" };
  }
  const in_review = first_in(releases, ["review", "sent"]);
  if (in_review) return { group: "progress", text: page_text("side.review", { what: what(in_review) }), tone: "info" };
  const approved = first_in(releases, ["approved"]);
  if (approved) return { group: "progress", text: page_text("side.approved", { what: what(approved) }), tone: "info" };
  const on_sale = releases.filter((release) => (ON_SALE as readonly string[]).includes(release.phase));
  const draft = first_in(releases, ["draft", "testing"]);
  if (draft && on_sale.length === 0) {
    return { group: "progress", text: page_text("side.draft", { what: what(draft) }), tone: "neutral" };
  }

  const warnings = attention.filter((item) => item.tone === "warn").length;
  if (on_sale.length > 0) {
    const version = versions_on_sale(on_sale) || MISSING;
    return warnings > 0
      ? { group: "live", text: page_text("side.liveWarn", { version, count: warnings }), tone: "warn" }
      : { group: "live", text: page_text("side.live", { version }), tone: "ok" };
  }
  if (input.read) {
    return warnings > 0
      ? { group: "draft", text: page_text("side.warnings", { count: warnings }), tone: "warn" }
      : { group: "draft", text: page_text("side.notOnStore"), tone: "neutral" };
  }
  // Neither live nor off the stores: what was never read is filed as such.
  return { group: "unread", text: page_text(input.storeOnly ? "side.storeOnly" : "side.notRead"), tone: "neutral" };
}
