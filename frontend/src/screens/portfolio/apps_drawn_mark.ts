// The moment the portfolio first holds apps, as a performance mark: the start benchmark reads it on
// the page's own clock beside the first paint. A poll from outside the page only sees the cards
// once its driver is connected, long after they were drawn.
export const APPS_DRAWN_MARK = "portfolio-apps-drawn";

let marked = false;

export function mark_apps_drawn(): void {
  if (marked) return;
  marked = true;
  performance.mark(APPS_DRAWN_MARK);
}
