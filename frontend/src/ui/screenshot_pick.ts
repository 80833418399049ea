// Which rendered screenshots of an app folder its hero shows: phone-sized portrait images of the
// base variant in English, App Store first, because that is what a store page leads with.

export interface RenderTile {
  src?: string;
  kind?: string;
  w?: number;
  h?: number;
}

export interface RenderRow {
  size?: string;
  store?: string;
  tiles?: readonly RenderTile[];
}

export interface RenderLanguage {
  lang?: string;
  rows?: readonly RenderRow[];
}

export interface RenderVariant {
  id?: string | null;
  langs?: readonly RenderLanguage[];
}

/** The data of "project.renders", as far as the hero needs it. */
export interface RendersData {
  variants?: readonly RenderVariant[];
}

// Sizes that are not a phone's portrait screen.
const OTHER_SIZES = /feature|ipad|preview|tv|watch|mac|tablet/i;

const is_image = (tile: RenderTile) => tile.kind === "image";

function english(langs: readonly RenderLanguage[]): RenderLanguage | undefined {
  const lang = (entry: RenderLanguage) => entry.lang ?? "";
  return langs.find((entry) => lang(entry) === "en" || lang(entry).startsWith("en-")) ?? langs[0];
}

/** The sources of up to `count` screenshots to render. */
export function screenshot_sources(data: RendersData | null | undefined, count: number): string[] {
  const variants = data?.variants ?? [];
  const variant = variants.find((entry) => !entry.id) ?? variants[0];
  const rows = (english(variant?.langs ?? [])?.rows ?? []).filter(
    (row) => !OTHER_SIZES.test(row.size ?? "") && (row.tiles ?? []).some(is_image),
  );
  // A stable sort keeps each store's rows in the order the tool listed them.
  const ordered = [...rows].sort((a, b) => Number(b.store === "apple") - Number(a.store === "apple"));
  const tiles = ordered[0]?.tiles ?? [];
  return tiles
    .filter((tile) => is_image(tile) && typeof tile.src === "string" && (tile.h ?? 0) >= (tile.w ?? 0))
    .slice(0, count)
    .map((tile) => tile.src as string);
}
