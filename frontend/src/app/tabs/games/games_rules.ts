// How the game services tab reads its status: chips and their tones, each item's cell per store,
// the count and change lines, and the locale map's hint. No DOM, no host.
import { display_cut } from "../../../lib/display_cut";
import type { Tone } from "../../../lib/tone";
import { page_text } from "../../../texts/page_text";
import { drawn_rows } from "../../../ui/MoreRows";
import type { AppleSide, GameItem, GamesStatus, PlaySide, StorePlan } from "./games_status";

export interface ChipView {
  readonly text: string;
  readonly tone: Tone;
}

export function finding_tone(level: string | null | undefined): Tone {
  if (level === "error") return "bad";
  if (level === "warn") return "warn";
  return "ok";
}

export function yes_no_chip(value: boolean | null | undefined): ChipView {
  if (value === true) return { text: page_text("gs.yes"), tone: "ok" };
  if (value === false) return { text: page_text("gs.no"), tone: "bad" };
  return { text: page_text("gs.unknown"), tone: "neutral" };
}

const PLAN_TONES: Readonly<Record<string, Tone>> = { keep: "ok", update: "warn", create: "info" };

/** A plan the page does not know is shown as a difference: something would be written. */
export function plan_chip(action: string | null | undefined): ChipView {
  const known = typeof action === "string" && Object.hasOwn(PLAN_TONES, action) ? action : "update";
  return { text: page_text(`games.${known}`), tone: PLAN_TONES[known] ?? "warn" };
}

export type StoreCell =
  | { readonly kind: "absent" }
  | { readonly kind: "plan"; readonly chip: ChipView; readonly title: string | null }
  | { readonly kind: "unplanned" }
  | { readonly kind: "unread" };

/** One item on one store: not meant for it, its plan, no plan although the store was read, or unread. */
export function item_store_cell(item: GameItem, store: "apple" | "play", side: AppleSide | PlaySide | null | undefined): StoreCell {
  if ((store === "apple" ? item.ios : item.android) === false) return { kind: "absent" };
  const plan: StorePlan | null | undefined = item[store];
  if (plan) {
    const changed = plan.action === "keep" ? [] : (plan.changed ?? []);
    return { kind: "plan", chip: plan_chip(plan.action), title: changed.length > 0 ? changed.join(", ") : null };
  }
  return side && !side.error ? { kind: "unplanned" } : { kind: "unread" };
}

export function cell_text(cell: StoreCell): string {
  if (cell.kind === "absent") return page_text("games.notOnStore");
  if (cell.kind === "unplanned") return page_text("games.notListed");
  if (cell.kind === "unread") return page_text("games.notRead");
  return cell.chip.text;
}

/** "en-US (Missing), de-DE (Missing)" for the Game Center languages a sync would change, or null. */
export function locale_changes(item: GameItem): string | null {
  const changed = (item.apple?.locales ?? []).filter((entry) => entry.action !== undefined && entry.action !== "keep");
  if (changed.length === 0) return null;
  return changed.map((entry) => `${entry.locale ?? ""} (${plan_chip(entry.action).text})`).join(", ");
}

const count = (value: number | null | undefined) => (typeof value === "number" ? value : 0);

export function counts_line(side: AppleSide | PlaySide): string {
  return page_text("gs.counts", {
    lb: count(side.leaderboards),
    lbWant: count(side.config?.leaderboards),
    ach: count(side.achievements),
    achWant: count(side.config?.achievements),
  });
}

/** The changes a sync would write, the first four of them spelled out; null without changes. */
export function changes_line(changes: readonly string[] | null | undefined): string | null {
  const list = changes ?? [];
  if (list.length === 0) return null;
  return `${page_text("gs.pending", { n: list.length })}: ${list.slice(0, 4).map((change) => display_cut(change)).join("; ")}`;
}

/** The status card has nothing to say about a folder with neither store and no findings. */
export function has_status(status: GamesStatus): boolean {
  return Boolean(status.apple) || Boolean(status.play) || (status.findings ?? []).length > 0;
}

/** Play Games writes go to a Play Games project: without its id there is nowhere to send them. */
export function play_sync_disabled(status: GamesStatus): boolean {
  return !status.play?.appId;
}

export function store_findings(status: GamesStatus, store: "apple" | "play") {
  return (status.findings ?? []).filter((finding) => finding.store === store);
}

export interface LocaleMapView {
  readonly configured: readonly [string, string][];
  readonly suggested: readonly { id: string; from: string; to: string }[];
  /** "Add to games.localeMap: de: 'de-DE'", or null without suggestions. */
  readonly hint: string | null;
}

/** The locale map card, or null when the map has neither entries nor suggestions. */
export function locale_map_view(status: GamesStatus): LocaleMapView | null {
  const configured = Object.entries(status.localeMap?.configured ?? {});
  // The map holds one locale per language: a language suggested again is the same suggestion.
  const by_language = new Map<string, LocaleMapView["suggested"][number]>();
  for (const entry of status.localeMap?.suggested ?? []) {
    const id = entry.id ?? "";
    if (!by_language.has(id)) by_language.set(id, { id, from: entry.from ?? "", to: entry.to ?? "" });
  }
  const suggested = [...by_language.values()];
  if (configured.length === 0 && suggested.length === 0) return null;
  // The line names what the card draws, each part cut as the card cuts it: one paragraph of thousands
  // of entries, or of a mebibyte, holds the page while it is laid out.
  const entries = drawn_rows(suggested).map((entry) => `${display_cut(entry.id)}: '${display_cut(entry.to)}'`);
  const hint = suggested.length > 0 ? page_text("games.mapHint", { entries: entries.join(", ") }) : null;
  return { configured, suggested, hint };
}

/** The console form of the Play Games Services setup, which has no API. */
export const PLAY_GAMES_FORM = "play-games-services";
