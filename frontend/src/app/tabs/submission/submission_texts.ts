// How a submission and a build read in the App Store panel.
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import type { Tone } from "../../../lib/tone";
import { page_text } from "../../../texts/page_text";
import type { AppleBuild, SubmissionKind } from "./apple_status";

const KIND_TEXTS: Readonly<Record<SubmissionKind, { key: string; tone: Tone }>> = {
  waiting: { key: "sub.kWaiting", tone: "info" },
  inReview: { key: "sub.kInReview", tone: "info" },
  unresolved: { key: "sub.kUnresolved", tone: "bad" },
  draft: { key: "sub.kDraft", tone: "neutral" },
  emptyDraft: { key: "sub.kEmptyDraft", tone: "neutral" },
  done: { key: "sub.kDone", tone: "ok" },
  other: { key: "sub.kOther", tone: "neutral" },
};

export function submission_kind_chip(kind: SubmissionKind): { text: string; tone: Tone } {
  const entry = KIND_TEXTS[kind];
  return { text: page_text(entry.key), tone: entry.tone };
}

/** Number, version, state, upload date and the version it is attached to, as far as known. */
export function build_option_text(build: AppleBuild): string {
  return [
    build.number,
    build.version,
    build.state,
    build.uploaded ? format_date(build.uploaded) : null,
    build.attachedTo ? page_text("sub.attachedTo", { version: display_cut(build.attachedTo) }) : null,
  ]
    .filter((part): part is string => Boolean(part))
    .map((part) => display_cut(part))
    .join(" · ");
}
