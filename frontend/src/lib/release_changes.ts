// What changed between two live portfolio reads that a person wants to hear about: a release that
// went into review, was approved, rejected, went live or was halted.
import { page_text } from "../texts/page_text";
import type { PortfolioApp, StoreSide } from "./portfolio_app";
import { phase_text, type ReleaseEntry } from "./release_model";
import { same_version } from "./versions";

export type ReleaseChangeKind = "rejected" | "approved" | "live" | "halted" | "state";

export interface ReleaseChange {
  project: string;
  name: string;
  store: StoreSide;
  version: string;
  from: string;
  to: string;
  kind: ReleaseChangeKind;
  reason?: string;
}

interface LiveAnswer {
  apps: readonly PortfolioApp[];
}

// A phase change between two of the early phases (testing to draft) is nobody's news.
const TELLING_PHASES: ReadonlySet<string> = new Set(["review", "sent", "released", "approved", "rejected", "live", "halted"]);
const REASON_LIMIT = 160;

function kind_of(phase: string): ReleaseChangeKind {
  if (phase === "rejected" || phase === "approved" || phase === "halted") return phase;
  if (phase === "live" || phase === "rollout") return "live";
  return "state";
}

function earlier_release(entries: readonly ReleaseEntry[], entry: ReleaseEntry & { version: string }): ReleaseEntry | undefined {
  const own = entries.filter((earlier) => earlier.store === entry.store);
  return (
    own.find((earlier) => earlier.version === entry.version) ??
    own.find((earlier) => typeof earlier.version === "string" && same_version(earlier.version, entry.version))
  );
}

export function release_changes(earlier: LiveAnswer | null | undefined, next: LiveAnswer): ReleaseChange[] {
  if (!earlier) return [];
  const changes: ReleaseChange[] = [];
  for (const app of next.apps) {
    const before = earlier.apps.find((entry) => entry.project === app.project);
    if (app.release?.source !== "live" || before?.release?.source !== "live") continue;
    const earlier_entries = before.release.all ?? [];
    for (const entry of app.release.all ?? []) {
      if (typeof entry.version !== "string" || entry.version === "") continue;
      const previous = earlier_release(earlier_entries, entry as ReleaseEntry & { version: string });
      if (!previous || previous.phase === entry.phase || entry.state === "DEVELOPER_REJECTED") continue;
      if (!TELLING_PHASES.has(previous.phase) && !TELLING_PHASES.has(entry.phase)) continue;
      const change: ReleaseChange = {
        project: app.project ?? "",
        name: app.app?.name || app.project || "",
        store: entry.store,
        version: entry.version,
        from: previous.phase,
        to: entry.phase,
        kind: kind_of(entry.phase),
      };
      const reason = entry.reason?.trim();
      if (reason) change.reason = Array.from(reason).slice(0, REASON_LIMIT).join("");
      changes.push(change);
    }
  }
  return changes;
}

const store_name = (store: StoreSide) => (store === "ios" ? "App Store" : "Google Play");

/** The notification's title and body. */
export function notification_texts(change: ReleaseChange): [string, string] {
  const values = { name: change.name, store: store_name(change.store), version: change.version };
  switch (change.kind) {
    case "rejected": {
      const body = page_text("notify.rejectedBody", values);
      return [page_text("notify.rejectedTitle", values), change.reason ? `${body} ${change.reason}` : body];
    }
    case "approved":
    case "live":
    case "halted":
      return [page_text(`notify.${change.kind}Title`, values), page_text(`notify.${change.kind}Body`, values)];
    default:
      return [page_text("notify.releaseTitle", values), page_text("notify.releaseBody", { ...values, phase: phase_text(change.to) })];
  }
}
