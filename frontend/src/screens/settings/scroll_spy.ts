// Which section the side list marks while the page scrolls, and how long a jump keeps scrolling
// from overriding its choice.

/** How long after a jump scroll positions are ignored: the smooth scroll passes other sections on its way. */
export const JUMP_SILENCE_MS = 1200;

/**
 * A scroll counts as ended once no scroll event came for this long: WebKitGTK fires no `scrollend`,
 * and scroll events come every frame while anything moves.
 */
export const SCROLL_QUIET_MS = 150;

/** Scrolled this close to the end, the last section counts as reached even when its top never gets high. */
const END_SLACK_PX = 2;

export interface ScrollView {
  /** How far the container is scrolled. */
  scrollTop: number;
  /** The container's visible height. */
  height: number;
  /** The height of everything in it. */
  scrollHeight: number;
}

/**
 * The index of the active section: the last one when the view is at its end, else the last whose top
 * (relative to the container's top, in px) lies in the upper third of the view; the first when none does.
 */
export function active_section_index(tops: readonly number[], view: ScrollView): number {
  if (tops.length === 0) return -1;
  if (view.scrollTop + view.height >= view.scrollHeight - END_SLACK_PX) return tops.length - 1;
  const limit = view.height / 3;
  let active = 0;
  tops.forEach((top, index) => {
    if (top <= limit) active = index;
  });
  return active;
}

/** Whether a scroll position may change the active section: not within the silence after a jump, unless scrolling has ended. */
export function spy_listens(jumped_at: number | null, now: number, scrolling_ended: boolean): boolean {
  return jumped_at === null || scrolling_ended || now - jumped_at >= JUMP_SILENCE_MS;
}
