// The viewer of rendered art: which tile it shows and the line that describes it.

/** The next position in a list, wrapping at both ends. */
export function wrap_index(index: number, step: number, count: number): number {
  if (count <= 0) return 0;
  return (((index + step) % count) + count) % count;
}

/** Arrow keys move through the tiles; Escape closes. */
export function viewer_key(key: string): "prev" | "next" | "close" | null {
  if (key === "ArrowRight") return "next";
  if (key === "ArrowLeft") return "prev";
  if (key === "Escape") return "close";
  return null;
}
