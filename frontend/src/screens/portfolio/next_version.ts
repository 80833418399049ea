// The version an app is bringing to the stores next, and how far it has come on each.
import type { StoreSide } from "../../lib/portfolio_app";
import { MISSING } from "../../lib/format";
import { phase_text } from "../../lib/release_model";
import type { Tone } from "../../lib/tone";
import { page_text } from "../../texts/page_text";
import { phase_chip } from "../../ui/phase_chip";
import type { PortfolioRow } from "./portfolio_row";

export interface NextOnStore {
  store: StoreSide;
  text: string;
  tone: Tone;
}

export type NextVersionCell = { kind: "note"; text: string } | { kind: "next"; version: string; stores: NextOnStore[] };

export function next_version_cell({ l }: Pick<PortfolioRow, "l">, now: number = Date.now()): NextVersionCell {
  if (!l) return { kind: "note", text: page_text("common.unknown") };
  const next = l.release?.next;
  if (!next) return { kind: "note", text: page_text("portfolio.noNext") };
  const stores: NextOnStore[] = [];
  if (next.ios) {
    // The App Store's own words are plain; Google Play's chip says what Play does not tell.
    stores.push({ store: "ios", text: phase_text(next.ios.phase), tone: phase_chip(next.ios, now).tone });
  }
  if (next.android) {
    const chip = phase_chip(next.android, now);
    stores.push({ store: "android", text: chip.text, tone: chip.tone });
  }
  return { kind: "next", version: next.version, stores };
}

/** The next version of the last live read as the card's head names it, or "–". */
export function next_version_text({ l }: Pick<PortfolioRow, "l">): string {
  return l?.release?.next?.version?.trim() || MISSING;
}
