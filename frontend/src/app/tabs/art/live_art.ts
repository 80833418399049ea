// What the live art card shows of "art.live": the store switch and language chips, how each tile
// compares with the app folder's files, and the tile frames.
import { kept_choice } from "../../../lib/kept_choice";
import type { Tone } from "../../../lib/tone";
import type { ArtStore, LiveArt, LiveSet, LiveState, LiveTile } from "./art_data";

export interface StateChip {
  tone: Extract<Tone, "ok" | "warn" | "neutral">;
  key: "art.liveSame" | "art.liveDiffers" | "art.liveMissing";
}

const STATE_CHIPS: Partial<Record<LiveState, StateChip>> = {
  same: { tone: "ok", key: "art.liveSame" },
  differs: { tone: "warn", key: "art.liveDiffers" },
  missing: { tone: "neutral", key: "art.liveMissing" },
};

/** The chip of a live tile against the folder's file; none when the comparison does not apply. */
export function state_chip(state: string | null | undefined): StateChip | null {
  return STATE_CHIPS[state as LiveState] ?? null;
}

export interface FolderComparison {
  tiles: number;
  missing: number;
  differs: number;
}

export function compare_with_folder(art: LiveArt): FolderComparison {
  const counts = { tiles: 0, missing: 0, differs: 0 };
  for (const set of art.sets ?? []) {
    for (const tile of set.tiles) {
      counts.tiles += 1;
      if (tile.state === "missing") counts.missing += 1;
      else if (tile.state === "differs") counts.differs += 1;
    }
  }
  return counts;
}

export type FolderNote =
  | { kind: "none" }
  | { kind: "store-only" }
  | { kind: "summary"; tone: "warn" | "info"; missing: number; differs: number }
  | { kind: "all-same" };

/** The note under the card's head: only a folder with live tiles is compared. */
export function folder_note(art: LiveArt, has_folder: boolean): FolderNote {
  if (!has_folder) return { kind: "store-only" };
  const { tiles, missing, differs } = compare_with_folder(art);
  if (tiles === 0) return { kind: "none" };
  if (missing === 0 && differs === 0) return { kind: "all-same" };
  return { kind: "summary", tone: differs > 0 ? "warn" : "info", missing, differs };
}

/** The stores of the sets, in the order they first appear. */
export function set_stores(art: LiveArt): ArtStore[] {
  const stores: ArtStore[] = [];
  for (const set of art.sets ?? []) if (!stores.includes(set.store)) stores.push(set.store);
  return stores;
}

export function set_languages(art: LiveArt, store: ArtStore | null): string[] {
  const langs = new Set((art.sets ?? []).filter((set) => set.store === store).map((set) => set.lang));
  return [...langs].sort();
}

export interface LiveChoice {
  store: ArtStore | null;
  lang: string | null;
  sets: LiveSet[];
}

/** The chosen store and language, each the first when nothing (or something gone) was chosen. */
export function live_choice(art: LiveArt, store: string | null, lang: string | null): LiveChoice {
  const stores = set_stores(art);
  const chosen_store = kept_choice(store, stores);
  const chosen_lang = kept_choice(lang, set_languages(art, chosen_store));
  const sets = (art.sets ?? []).filter((set) => set.store === chosen_store && set.lang === chosen_lang);
  return { store: chosen_store, lang: chosen_lang, sets };
}

const is_wide = (tile: { w?: number | null; h?: number | null } | undefined) =>
  tile !== undefined && (tile.w ?? 0) > (tile.h ?? 0);

/** Tile width of a live set: feature graphics widest, landscape sets wider than portrait ones. */
export function live_tile_width(size: string, first: LiveTile | undefined): number {
  if (size === "feature") return 300;
  return is_wide(first) ? 260 : 170;
}

/** Tile width of a render row: landscape sizes count as wide even before a tile is measured. */
export function render_tile_width(size: string, first: { w?: number | null; h?: number | null } | undefined): number {
  if (size.includes("feature") || size.includes("landscape")) return 300;
  return is_wide(first) ? 260 : 170;
}

export interface TileFrame {
  /** CSS aspect ratio, width over height. */
  ratio: string;
  portrait: boolean;
}

/** A tile without both sides measured is framed as a phone screen. */
export function tile_frame(w: number | null | undefined, h: number | null | undefined): TileFrame {
  if (!w || !h) return { ratio: "9 / 16", portrait: true };
  return { ratio: `${w} / ${h}`, portrait: h > w };
}

/** A tile's name: its position from 1, in two digits. */
export function tile_name(index: number): string {
  return String(index + 1).padStart(2, "0");
}
