// The art of an app as the tool reads it: what is live on both stores ("art.live") and what the app
// folder's renders folder holds with the local store checks ("project.renders").

import { count, flag, label, list, record, record_with, text, unique_list, type Reader } from "../../../lib/answer_shape";

export type ArtStore = "apple" | "play";
export type LiveState = "same" | "differs" | "missing" | "n/a";

export interface LiveTile {
  index: number;
  thumb: string;
  w?: number | null;
  h?: number | null;
  state?: LiveState | string | null;
}

export interface LiveStore {
  store: ArtStore;
  ok: boolean;
  images?: number | null;
  version?: string | null;
  error?: string | null;
}

export interface LiveSet {
  store: ArtStore;
  locale?: string | null;
  type?: string | null;
  label: string;
  lang: string;
  size: string;
  tiles: LiveTile[];
}

export interface LiveArt {
  stores?: LiveStore[] | null;
  icons?: (LiveTile & { store: ArtStore })[] | null;
  sets?: LiveSet[] | null;
}

export interface RenderIssue {
  level: "error" | "warn" | string;
  msg: string;
}

export interface RenderTile {
  name: string;
  src: string;
  kind: "image" | "video" | string;
  poster?: string | null;
  w?: number | null;
  h?: number | null;
  bytes?: number | null;
  issues?: RenderIssue[] | null;
}

export interface RenderRow {
  label: string;
  size: string;
  store: ArtStore | string;
  issues?: RenderIssue[] | null;
  tiles?: RenderTile[] | null;
}

export interface Renders {
  dir?: string | null;
  generated?: string | null;
  totals?: { images?: number | null; videos?: number | null; errors?: number | null; warnings?: number | null } | null;
  variants?: { id: string; langs?: { lang: string; rows?: RenderRow[] | null }[] | null }[] | null;
}

export const DEFAULT_RENDERS_DIR = "store/renders";

export function renders_dir(renders: Renders | null | undefined): string {
  return renders?.dir || DEFAULT_RENDERS_DIR;
}

const art_store: Reader<ArtStore> = (value) => (value === "apple" || value === "play" ? value : null);

const live_tile = record_with({ index: count, thumb: text, w: count, h: count, state: text }, ["index", "thumb"]);

const live_set: Reader<LiveSet> = (value) => {
  const set = record_with({ store: art_store, locale: text, type: text, label: text, lang: text, size: text, tiles: list(live_tile) }, ["store"])(value);
  return set === null ? null : { ...set, label: set.label ?? "", lang: set.lang ?? "", size: set.size ?? "", tiles: set.tiles ?? [] };
};

/** Sets of two stores in a few dozen languages, a dozen sizes each: any more is damage. */
const LIVE_SETS = 1_000;

/** Each store, icon and set is drawn once under its key: one that comes again is the same one. */
export const read_live_art: Reader<LiveArt> = (value) => {
  const art = record({
    stores: unique_list(record_with({ store: art_store, ok: flag, images: count, version: label, error: text }, ["store"]), (entry) => entry.store),
    icons: unique_list(record_with({ index: count, thumb: text, w: count, h: count, state: text, store: art_store }, ["index", "thumb", "store"]), (icon) => icon.store),
    sets: unique_list(live_set, (set) => `${set.store}:${set.lang}:${set.size}:${set.type ?? ""}`, LIVE_SETS),
  })(value);
  return art === null ? null : { ...art, stores: art.stores?.map((store) => ({ ...store, ok: store.ok ?? false })) ?? null };
};

const render_issue: Reader<RenderIssue> = (value) => {
  const issue = record({ level: text, msg: text })(value);
  return issue === null ? null : { level: issue.level ?? "warn", msg: issue.msg ?? "" };
};

const render_tile: Reader<RenderTile> = (value) => {
  const tile = record_with({ name: text, src: text, kind: text, poster: text, w: count, h: count, bytes: count, issues: list(render_issue) }, ["name", "src"])(value);
  return tile === null ? null : { ...tile, kind: tile.kind ?? "image" };
};

const render_row: Reader<RenderRow> = (value) => {
  const row = record({ label: text, size: text, store: text, issues: list(render_issue), tiles: list(render_tile) })(value);
  return row === null ? null : { ...row, label: row.label ?? "", size: row.size ?? "", store: row.store ?? "" };
};

const VARIANTS = 50;
const LANGUAGES = 200;

export const read_renders: Reader<Renders> = record({
  dir: text,
  generated: text,
  totals: record({ images: count, videos: count, errors: count, warnings: count }),
  // A few variants in a few dozen languages: any more is damage, and each of them holds every tile.
  // A variant or language that comes again is the same one, drawn once as a choice.
  variants: unique_list(
    record_with({ id: text, langs: unique_list(record_with({ lang: text, rows: list(render_row) }, ["lang"]), (language) => language.lang, LANGUAGES) }, ["id"]),
    (variant) => variant.id,
    VARIANTS,
  ),
});
