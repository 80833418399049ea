// Sets a long list's view right once its scrolling box stands still (see use_line_window.ts).
import type { RefObject } from "preact";
import { useEffect, useRef } from "preact/hooks";
import { aimed_shift } from "./aimed_view";
import { left_by_us, scroll_box_by, scroll_box_to } from "./own_scrolls";
import { useFocusMoves, usePersonMoves } from "./use_view_changes";
import { keep_anchor, pulled_back, type ViewAnchor } from "./view_anchor";

/** The box standing still: where it was scrolled to and its end, and how tall the list was. */
interface Rest {
  box: HTMLElement;
  top: number;
  end: number;
  listHeight: number;
}

/** Who moved the view last: the person, by a key (which may move the focus), or the engine. */
type Mover = "person" | "key" | "engine";

/**
 * Who moved the view since the box last stood still: the person by a wheel, a press or a jump they
 * asked for, the engine when nobody did; a key that moves the focus gives the view back to the
 * engine, which brings the focus into view (Tab). A press that focuses leaves it the person's.
 */
function useViewMover(): { current: Mover } {
  const mover = useRef<Mover>("engine");
  usePersonMoves((event) => (mover.current = event.type === "keydown" ? "key" : "person"));
  useFocusMoves(() => {
    if (mover.current === "key") mover.current = "engine";
  });
  return mover;
}

/**
 * Scrolls on to what a scroll of the engine's own aimed at past the list (see aimed_view.ts), or to
 * what the view showed past the list when nobody scrolled (a row that changed height by itself, a
 * picture in it come), once the box stands still again; the list was `from` tall when the box last
 * stood still or, when it scrolled since, when the scroll set out. An anchor put back (`placed`)
 * took care of what the list did after it was taken, not before.
 */
function go_on_to_aim(list: HTMLElement, box: HTMLElement, from: number, placed: ViewAnchor | null): void {
  const view_top = box.getBoundingClientRect().top + box.clientTop;
  const { top, bottom, height } = list.getBoundingClientRect();
  const grown = (placed?.listHeight ?? height) - from;
  // Cut short at the box's end by a list that shrank: what it aimed at is not known, the end is.
  if (grown < 0 && box.scrollTop >= box.scrollHeight - box.clientHeight - 1) return;
  const shift = aimed_shift({ top: top - view_top, bottom: bottom - view_top }, grown, box.clientHeight);
  if (shift !== 0) scroll_box_by(box, shift);
}

/**
 * Waits, after the window moved or the box scrolled, until the box stands still for two frames, then
 * sets the view right: what it showed first goes back where it was (a smooth scroll under way has
 * moved the box by then and is left alone: a scroll of ours would stop it short), and a scroll that
 * came to rest at what was the box's end when it set out (End, a drag of the scroll bar to the end)
 * goes on to the end the lines measured on the way have moved. A scroll of the engine's own (an
 * element brought into view by a script, by Tab) goes on to what it aimed at past the list. `rested`
 * learns of each time it stood still; while `held` the box is watched even if it seems not to have moved.
 */
export function useRestingView(
  listRef: RefObject<HTMLElement>,
  anchor: { current: ViewAnchor | null },
  held: () => boolean,
  rested: (box: HTMLElement) => void,
): (box: HTMLElement | null) => void {
  const frame = useRef<number | null>(null);
  const rest = useRef<Rest | null>(null);
  // The list's height when the box first scrolled after it last stood still, by a scroll not ours
  // and not the pull of a page grown shorter. A list that changed height just before (its lines in
  // view measured) and a scroll come before the next frame: the scroll's aim already took that in.
  const set_out_height = useRef<number | null>(null);
  const mover = useViewMover();
  useEffect(
    () => () => {
      if (frame.current !== null) cancelAnimationFrame(frame.current);
    },
    [],
  );
  return (box) => {
    if (!box) return;
    const before = rest.current;
    // Checked until a scroll is noted, then skipped: this runs at every scroll event.
    if (set_out_height.current === null && before?.box === box && box.scrollTop !== before.top && !pulled_back(box, before.top) && !left_by_us(box))
      set_out_height.current = listRef.current?.getBoundingClientRect().height ?? null;
    if (frame.current !== null) return;
    // Nothing moved or grew since the box last stood still: no frames to watch (a keystroke draws the list again).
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
      const placed = kept !== null && keep_anchor(kept);
      const end = box.scrollHeight - box.clientHeight;
      const set_out = before?.box === box && box.scrollTop !== before.top ? before : null;
      const sought_end = set_out !== null && Math.abs(box.scrollTop - set_out.end) <= 1;
      const list = listRef.current;
      if (sought_end && end - box.scrollTop > 1) scroll_box_to(box, end);
      else if (!sought_end && before?.box === box && list && mover.current === "engine" && !held()) go_on_to_aim(list, box, set_out_height.current ?? before.listHeight, placed ? kept : null);
      rest.current = { box, top: box.scrollTop, end: box.scrollHeight - box.clientHeight, listHeight: list?.getBoundingClientRect().height ?? 0 };
      set_out_height.current = null;
      mover.current = "engine";
      rested(box);
    };
    frame.current = requestAnimationFrame(tick);
  };
}
