// The scrolls the long lists make themselves to set a view right. Lists can share a scrolling box
// (app info's three tables, the side bar's groups): a scroll one of them made did not set out for
// the others, which would take what they did just before it for part of what it aimed at.

/** Where each box stood after the last scroll of ours. */
const left_at = new WeakMap<HTMLElement, number>();

/** Scrolls `box` at once by `top` pixels, as a scroll of ours. */
export function scroll_box_by(box: HTMLElement, top: number): void {
  box.scrollBy({ top, behavior: "instant" });
  left_at.set(box, box.scrollTop);
}

/** Scrolls `box` at once to `top`, as a scroll of ours. */
export function scroll_box_to(box: HTMLElement, top: number): void {
  box.scrollTo({ top, behavior: "instant" });
  left_at.set(box, box.scrollTop);
}

/** Whether the box stands where a scroll of ours left it. */
export function left_by_us(box: HTMLElement): boolean {
  return left_at.get(box) === box.scrollTop;
}
