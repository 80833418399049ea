// Which edges of a sideways-scrolling box hide columns, and where its drawn scroll bars sit, so the
// edge cues show only where there is more to see and never cover a bar.

export interface ScrollSpan {
  scrollLeft: number;
  scrollWidth: number;
  clientWidth: number;
}

export interface ScrollCues {
  /** Columns lie to the left: the box was scrolled. */
  start: boolean;
  /** Columns lie to the right. */
  end: boolean;
}

export const NO_CUES: ScrollCues = { start: false, end: false };

// Widths are whole pixels while a zoomed page scrolls by fractions: a pixel short of an edge is at it.
const SLACK_PX = 1;

export function scroll_cues({ scrollLeft, scrollWidth, clientWidth }: ScrollSpan): ScrollCues {
  const hidden = scrollWidth - clientWidth;
  if (hidden <= SLACK_PX) return NO_CUES;
  return { start: scrollLeft > SLACK_PX, end: scrollLeft < hidden - SLACK_PX };
}

export interface BoxEdges {
  offsetWidth: number;
  offsetHeight: number;
  clientWidth: number;
  clientHeight: number;
  /** The left and top border widths; the box's borders are the same on both sides. */
  clientLeft: number;
  clientTop: number;
}

export interface BarRoom {
  /** The vertical scroll bar's width, 0 without one. */
  right: number;
  /** The horizontal scroll bar's height, 0 without one. */
  bottom: number;
}

export function bar_room({ offsetWidth, offsetHeight, clientWidth, clientHeight, clientLeft, clientTop }: BoxEdges): BarRoom {
  return {
    right: Math.max(0, offsetWidth - clientWidth - 2 * clientLeft),
    bottom: Math.max(0, offsetHeight - clientHeight - 2 * clientTop),
  };
}
