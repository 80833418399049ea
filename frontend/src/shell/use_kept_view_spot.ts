import { useLayoutEffect, useRef } from "preact/hooks";
import { restore_view_spot, take_view_spot, type ViewSpot } from "./view_spot";

const content_element = () => document.getElementById("content");

/**
 * Keeps the content's scroll and the focus when the shell is drawn anew for a new `key`, as if
 * only its texts had changed.
 */
export function useKeptViewSpot(key: string): void {
  const drawn = useRef(key);
  const spot = useRef<ViewSpot | null>(null);
  if (drawn.current !== key) {
    drawn.current = key;
    // Read during the render that replaces the old shell, while it is still in the document.
    const content = content_element();
    spot.current = content ? take_view_spot(document.body, content) : null;
  }
  useLayoutEffect(() => {
    const kept = spot.current;
    spot.current = null;
    const content = content_element();
    if (kept && content) restore_view_spot(document.body, content, kept);
  }, [key]);
}
