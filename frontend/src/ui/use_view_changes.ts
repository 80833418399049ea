// What moves a long list's view (see use_line_window.ts): a scroll of any box, the window's size,
// the list's own size; and what tells that the person moves it.
import type { RefObject } from "preact";
import { useEffect, useRef } from "preact/hooks";

/** Follows whatever moves or resizes the list's view: a scroll of any box, the window, the list's own size. */
export function useViewChanges(listRef: RefObject<HTMLElement>, follow: { readonly current: () => void }): void {
  useEffect(() => {
    const list = listRef.current;
    if (!list) return;
    const on_change = () => follow.current();
    // Scroll events do not bubble; caught on their way down, they come from whichever box scrolls.
    document.addEventListener("scroll", on_change, { capture: true, passive: true });
    window.addEventListener("resize", on_change);
    // Not within the observer's delivery: the list drawn anew there changes the size it watches, a
    // loop the engine gives up on and reports to the page as an error.
    let frame = 0;
    const observer = new ResizeObserver(() => {
      if (frame === 0)
        frame = requestAnimationFrame(() => {
          frame = 0;
          on_change();
        });
    });
    observer.observe(list);
    return () => {
      document.removeEventListener("scroll", on_change, { capture: true });
      window.removeEventListener("resize", on_change);
      observer.disconnect();
      cancelAnimationFrame(frame);
    };
  }, []);
}

/**
 * Calls `moved` at a wheel, a key, a press or a touch anywhere: from then on the view is the
 * person's. Not at a scroll: a box that grew shorter moves its view by itself.
 */
export function usePersonMoves(moved: () => void): void {
  const latest = useRef(moved);
  latest.current = moved;
  useEffect(() => {
    const on_move = () => latest.current();
    const moves = ["wheel", "keydown", "pointerdown", "touchstart"] as const;
    for (const move of moves) document.addEventListener(move, on_move, { capture: true, passive: true });
    return () => {
      for (const move of moves) document.removeEventListener(move, on_move, { capture: true });
    };
  }, []);
}
