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

// A jump the page makes on the person's word with a scroll of its own (a side list's), which it
// sees to the end itself.
const PERSON_JUMPS = "fq-person-jumps";

/** Tells the page's long lists that the view moves on the person's word, by a scroll of the page's own. */
export function person_jumps(): void {
  document.dispatchEvent(new Event(PERSON_JUMPS));
}

/** Calls `heard` at each of the events on the document, caught on their way down. */
function useDocumentEvents(types: readonly string[], heard: (event: Event) => void): void {
  const latest = useRef(heard);
  latest.current = heard;
  useEffect(() => {
    const on_event = (event: Event) => latest.current(event);
    for (const type of types) document.addEventListener(type, on_event, { capture: true, passive: true });
    return () => {
      for (const type of types) document.removeEventListener(type, on_event, { capture: true });
    };
  }, []);
}

const PERSON_MOVES = ["wheel", "keydown", "pointerdown", "touchstart", PERSON_JUMPS] as const;

/**
 * Calls `moved` at a wheel, a key, a press, a touch anywhere or a jump the person asked for: from
 * then on the view is the person's. Not at a scroll: a box that grew shorter moves its view by
 * itself. `moved` learns which it was.
 */
export function usePersonMoves(moved: (event: Event) => void): void {
  useDocumentEvents(PERSON_MOVES, moved);
}

/** Calls `moved` each time the focus moves, by a key, a press or a script. */
export function useFocusMoves(moved: () => void): void {
  useDocumentEvents(["focusin"], moved);
}
