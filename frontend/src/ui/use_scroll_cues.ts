// The edge cues of a sideways-scrolling box, followed as it scrolls, resizes or its content changes.
import type { RefObject } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { bar_room, NO_CUES, scroll_cues, type BarRoom, type ScrollCues } from "./scroll_cues";

export interface ScrollCueState {
  cues: ScrollCues;
  bars: BarRoom;
}

const NOTHING: ScrollCueState = { cues: NO_CUES, bars: { right: 0, bottom: 0 } };

const same = (a: ScrollCueState, b: ScrollCueState) =>
  a.cues.start === b.cues.start && a.cues.end === b.cues.end && a.bars.right === b.bars.right && a.bars.bottom === b.bars.bottom;

export function useScrollCues<T extends HTMLElement>(): [RefObject<T>, ScrollCueState] {
  const box = useRef<T>(null);
  const [state, set_state] = useState(NOTHING);
  useEffect(() => {
    const element = box.current;
    if (!element) return undefined;
    const measure = () => {
      const next = { cues: scroll_cues(element), bars: bar_room(element) };
      set_state((now) => (same(now, next) ? now : next));
    };
    // The box keeps its size while a table inside it widens (new rows, another language): its
    // children are watched too, and whichever children it has now.
    const sizes = new ResizeObserver(measure);
    const watch_children = () => {
      sizes.disconnect();
      sizes.observe(element);
      for (const child of element.children) sizes.observe(child);
    };
    const children = new MutationObserver(watch_children);
    children.observe(element, { childList: true });
    watch_children();
    element.addEventListener("scroll", measure, { passive: true });
    measure();
    return () => {
      element.removeEventListener("scroll", measure);
      children.disconnect();
      sizes.disconnect();
    };
  }, []);
  return [box, state];
}
