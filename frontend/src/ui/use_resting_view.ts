// Sets a long list's view right once its scrolling box stands still (see use_line_window.ts).
import { useEffect, useRef } from "preact/hooks";
import { keep_anchor, type ViewAnchor } from "./view_anchor";

/**
 * Waits, after the window moved or the box scrolled, until the box stands still for two frames, then
 * sets the view right: what it showed first goes back where it was (a smooth scroll under way has
 * moved the box by then and is left alone: a scroll of ours would stop it short), and a scroll that
 * came to rest at what was the box's end when it set out (End, a drag of the scroll bar to the end)
 * goes on to the end the lines measured on the way have moved. `rested` learns of each time it stood
 * still; while `held` the box is watched even if it seems not to have moved.
 */
export function useRestingView(anchor: { current: ViewAnchor | null }, held: () => boolean, rested: (box: HTMLElement) => void): (box: HTMLElement | null) => void {
  const frame = useRef<number | null>(null);
  const rest = useRef<{ box: HTMLElement; top: number; end: number } | null>(null);
  useEffect(
    () => () => {
      if (frame.current !== null) cancelAnimationFrame(frame.current);
    },
    [],
  );
  return (box) => {
    if (!box || frame.current !== null) return;
    // Nothing moved or grew since the box last stood still: no frames to watch (a keystroke draws the list again).
    const before = rest.current;
    const unmoved = before?.box === box && before.top === box.scrollTop && before.end === box.scrollHeight - box.clientHeight;
    if (anchor.current === null && !held() && unmoved) return;
    let last = box.scrollTop;
    let still = 0;
    const tick = () => {
      still = box.scrollTop === last ? still + 1 : 0;
      last = box.scrollTop;
      if (still < 2) {
        frame.current = requestAnimationFrame(tick);
        return;
      }
      frame.current = null;
      const kept = anchor.current;
      anchor.current = null;
      if (kept) keep_anchor(kept);
      const end = box.scrollHeight - box.clientHeight;
      const sought_end = before?.box === box && box.scrollTop !== before.top && Math.abs(box.scrollTop - before.end) <= 1;
      if (sought_end && end - box.scrollTop > 1) box.scrollTo({ top: end, behavior: "instant" });
      rest.current = { box, top: box.scrollTop, end: box.scrollHeight - box.clientHeight };
      rested(box);
    };
    frame.current = requestAnimationFrame(tick);
  };
}
