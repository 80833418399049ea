// What the renders part shows of one tile and one row, without a DOM.
import { format_bytes } from "../../../lib/format";
import type { RenderIssue, RenderRow, RenderTile } from "./art_data";

export const has_error = (issues: readonly RenderIssue[] | undefined) => (issues ?? []).some((issue) => issue.level === "error");

/** The image a tile shows: a video's poster, else the file itself; none for a video without one. */
export function tile_image(tile: RenderTile): string | null {
  if (tile.kind === "video") return tile.poster || null;
  return tile.src;
}

/** "1320×2868 · 410 KB", the parts that are known. */
export function tile_facts(tile: RenderTile): string {
  const size = tile.w && tile.h ? `${tile.w}×${tile.h}` : "";
  const bytes = tile.bytes ? format_bytes(tile.bytes) : "";
  return [size, bytes].filter(Boolean).join(" · ");
}

/** The row's issue count and its tone: bad when any is an error. */
export function row_issue_count(row: RenderRow): { count: number; tone: "bad" | "warn" } | null {
  const issues = row.issues ?? [];
  if (issues.length === 0) return null;
  return { count: issues.length, tone: has_error(issues) ? "bad" : "warn" };
}

/** Where the app folder keeps a render: the renders folder, then the tile's path under it. */
export function render_file(dir: string, src: string): string {
  return `${dir.replace(/\/+$/, "")}/${src}`;
}
