// The tray's view of the portfolio: a state line per app, the counts in the tooltip and the badge,
// and the menu's labels in the page's language.
import { page_text } from "../texts/page_text";
import { needs_you } from "./needs_you";
import type { PortfolioApp, StoreSide } from "./portfolio_app";
import { phase_text } from "./release_model";

export type TrayApp = {
  key: string;
  name: string;
  state: string;
};

export type TraySummary = {
  tooltip: string;
  attention: number;
  muted: boolean;
  apps: TrayApp[];
  labels: Record<string, string>;
};

export interface TrayInput {
  key: string;
  name: string;
  /** The live portfolio entry, else the portfolio entry. */
  status: PortfolioApp | null | undefined;
}

// Most telling first: what needs the owner, then what moves, then what is done.
const TRAY_ORDER: Readonly<Record<string, number>> = {
  rejected: 0,
  halted: 1,
  review: 2,
  sent: 2,
  approved: 3,
  rollout: 4,
  live: 5,
  released: 6,
};
const tray_rank = (phase: string) => TRAY_ORDER[phase] ?? 9;

function shown_phase(status: TrayInput["status"], store: StoreSide): string | null {
  let best: string | null = null;
  for (const entry of status?.release?.all ?? []) {
    if (entry.store !== store) continue;
    if (best === null || tray_rank(entry.phase) < tray_rank(best)) best = entry.phase;
  }
  return best;
}

const LABEL_KEYS = ["open", "readNow", "apps", "noApps", "mute", "unmute", "update", "settings", "quit"] as const;

export function build_tray_summary(apps: readonly TrayInput[], muted: boolean): TraySummary {
  let in_review = 0;
  let attention = 0;
  const rows = apps.map(({ key, name, status }) => {
    const ios = shown_phase(status, "ios");
    const android = shown_phase(status, "android");
    const phases = [ios, android];
    if (phases.some((phase) => phase === "review" || phase === "sent")) in_review += 1;
    if (phases.some((phase) => phase !== null && needs_you(phase))) attention += 1;
    const parts = [
      // The stores by their short names, as in the side bar: the menu's row leaves the state a
      // narrow slot, and the Play phase at its end is the one most often worth a look.
      ...(ios === null ? [] : [`iOS: ${phase_text(ios)}`]),
      ...(android === null ? [] : [`Play: ${phase_text(android)}`]),
    ];
    return { key, name, state: parts.length > 0 ? parts.join(" · ") : page_text("tray.noState") };
  });
  const tooltip = ["ferroquill"];
  if (in_review > 0) tooltip.push(page_text("tray.tipReview", { count: in_review }));
  if (attention > 0) tooltip.push(page_text("tray.tipAttention", { count: attention }));
  if (muted) tooltip.push(page_text("tray.mutedTip"));
  return {
    tooltip: tooltip.join(" · "),
    attention,
    muted,
    apps: rows,
    labels: Object.fromEntries(LABEL_KEYS.map((label) => [label, page_text(`tray.${label}`)])),
  };
}
