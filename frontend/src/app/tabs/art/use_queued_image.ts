// A tile's image through one of the page's image queues: the kept answer at once, else one read
// once the tile asks for it. A read still running when the tile goes away fills the cache anyway.
import { useEffect, useRef, useState } from "preact/hooks";
import type { ImageAnswer, ImageLoad, ImageQueue } from "./image_queue";

export function useQueuedImage(queue: ImageQueue, key: string, load: ImageLoad, wanted = true): ImageAnswer | undefined {
  const [answer, set_answer] = useState<ImageAnswer | undefined>(() => queue.cached(key));
  const shown_key = useRef(key);
  shown_key.current = key;
  const cached = queue.cached(key);

  useEffect(() => {
    if (cached !== undefined) {
      set_answer(cached);
      return;
    }
    set_answer(undefined);
    if (!wanted) return;
    void queue.request(key, load).then((url) => {
      if (shown_key.current === key) set_answer(url);
    });
  }, [key, wanted, cached]);

  return cached !== undefined ? cached : answer;
}

/** Becomes true once the element comes within `margin` pixels of the visible area, and stays so. */
export function useNearView<E extends Element>(margin = 300): [{ current: E | null }, boolean] {
  const ref = useRef<E | null>(null);
  const [near, set_near] = useState(false);
  useEffect(() => {
    const element = ref.current;
    if (near || element === null) return undefined;
    if (typeof IntersectionObserver === "undefined") {
      set_near(true);
      return undefined;
    }
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) set_near(true);
      },
      { rootMargin: `${margin}px` },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [near, margin]);
  return [ref, near];
}
