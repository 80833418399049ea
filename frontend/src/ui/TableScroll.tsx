import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { useScrollCues } from "./use_scroll_cues";

export interface TableScrollProps {
  /** The scrolling box's own class, which its screen styles. */
  class: string;
  children?: ComponentChildren;
}

/**
 * A box that scrolls a wide table sideways, with a shaded edge wherever columns lie out of view: its
 * scroll bar is at the table's foot, often below the window's fold, so the edge tells at the top
 * that the table goes on.
 */
export function TableScroll({ class: name, children }: TableScrollProps) {
  const [box, { cues, bars }] = useScrollCues<HTMLDivElement>();
  const room = { "--cue-right": `${bars.right}px`, "--cue-bottom": `${bars.bottom}px` };
  return (
    <div class="table-box" style={room}>
      <div ref={box} class={name}>
        {children}
      </div>
      <span class={clsx("table-cue", "table-cue-start", cues.start && "on")} aria-hidden="true" />
      <span class={clsx("table-cue", "table-cue-end", cues.end && "on")} aria-hidden="true" />
    </div>
  );
}
