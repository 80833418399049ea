// The size of an element, followed as it changes; charts draw to it in pixels.
import type { RefObject } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";

export interface BoxSize {
  width: number;
  height: number;
}

// Window drags fire many resizes in a row; measuring once they pause keeps redraws cheap.
const SETTLE_MS = 50;

export function useBoxSize<T extends HTMLElement>(): [RefObject<T>, BoxSize] {
  const box = useRef<T>(null);
  const [size, set_size] = useState<BoxSize>({ width: 0, height: 0 });
  useEffect(() => {
    const element = box.current;
    if (!element) return undefined;
    const measure = () => set_size({ width: element.clientWidth, height: element.clientHeight });
    measure();
    let timer: ReturnType<typeof setTimeout> | undefined;
    const observer = new ResizeObserver(() => {
      clearTimeout(timer);
      timer = setTimeout(measure, SETTLE_MS);
    });
    observer.observe(element);
    return () => {
      clearTimeout(timer);
      observer.disconnect();
    };
  }, []);
  return [box, size];
}
