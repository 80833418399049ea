// The viewer of rendered art: which tile it shows and how the arrow keys move through them.

/** The next position in a list, wrapping at both ends. */
export function wrap_index(index: number, step: number, count: number): number {
  if (count <= 0) return 0;
  return (((index + step) % count) + count) % count;
}

/** Arrow keys move through the tiles; the dialog itself closes on Escape. */
export function viewer_step(key: string): 1 | -1 | null {
  if (key === "ArrowRight") return 1;
  if (key === "ArrowLeft") return -1;
  return null;
}
