// Timings taken inside the page, on its own clock, so that the browser driver's round trips stay
// out of them. `time_change` runs in the page through `page.evaluate` and reaches nothing outside
// its own body.
//
// The span starts when the page is handed the change: a held host answer settled, an input event
// dispatched on a text field (what a keystroke gives the page once the browser has edited the
// field), a host event emitted, or a scrolling box scrolled (its scroll event comes with the next
// frame). It has two ends:
// - committed: the first mutation after which the wanted elements are in the document, i.e. the
//   script work (data provider, models, Preact's render and its DOM writes);
// - drawn: a message posted from the first animation frame after the commit arrives. A frame's
//   callbacks run before its style, layout and paint, and a message posted there is delivered only
//   after them, so this end adds the style and layout of the new elements and the frame's paint
//   (recording; rasterising on other threads is not counted) and the wait for that frame.

declare global {
  var __FQ_BENCH_NOW__: (() => number) | undefined;
}

/**
 * An init script, added before the fixed clock is installed: the fixed clock's performance.now
 * counts whole milliseconds, too coarse for a 16 ms budget, so the timings read the page's own.
 */
export function keep_page_clock(): void {
  Object.defineProperty(globalThis, "__FQ_BENCH_NOW__", { value: performance.now.bind(performance) });
}

export interface FrameTiming {
  committed: number;
  drawn: number;
  /** How many elements matched when the frame was drawn. */
  matched: number;
}

export type Change =
  /** Settle the held host command with this answer. */
  | { settle: string; value: unknown }
  /** Append the text to the field (a CSS selector) and dispatch its input event. */
  | { type: string; into: string }
  /** Scroll the scrolling box (a CSS selector) until the target's top edge is at its top edge. */
  | { scroll: string; to: string }
  /** Emit the host event with this payload (a route from the tray, say). */
  | { emit: string; payload: unknown };

export interface TimedChange {
  change: Change;
  /** The elements the render is about. */
  selector: string;
  /** Done once at least this many match; without it, at the first mutation. */
  count?: number;
  /** Done at the first frame after the change, whether the document changed or not. */
  next_frame?: boolean;
}

export function time_change({ change, selector, count, next_frame }: TimedChange): Promise<FrameTiming> {
  const now = globalThis.__FQ_BENCH_NOW__ ?? (() => performance.now());
  const matched = () => document.querySelectorAll(selector).length;
  const done = () => count === undefined || matched() >= count;
  return new Promise((resolve, reject) => {
    let committed: number | null = null;
    const observer = new MutationObserver(() => {
      if (committed === null && done()) committed = now();
    });
    observer.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true });
    const after_commit = (start: number) =>
      requestAnimationFrame(() => {
        if (committed === null && next_frame) committed = now();
        if (committed === null) return after_commit(start);
        const end_of_script = committed;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          observer.disconnect();
          resolve({ committed: end_of_script - start, drawn: now() - start, matched: matched() });
        };
        channel.port2.postMessage(null);
        return undefined;
      });

    if ("settle" in change) {
      const host = globalThis.__FQ_TEST_HOST__;
      const start = now();
      if (!host?.settle(change.settle, { value: change.value })) return reject(new Error(`no ${change.settle} call is held`));
      return after_commit(start);
    }
    if ("emit" in change) {
      const host = globalThis.__FQ_TEST_HOST__;
      const start = now();
      if (!host?.emit(change.emit, change.payload)) return reject(new Error(`nothing listens to ${change.emit}`));
      return after_commit(start);
    }
    if ("scroll" in change) {
      const box = document.querySelector(change.scroll);
      const target = document.querySelector(change.to);
      if (!box || !target) return reject(new Error(`no ${box ? change.to : change.scroll} to scroll to`));
      const start = now();
      box.scrollTo({ top: box.scrollTop + target.getBoundingClientRect().top - box.getBoundingClientRect().top, behavior: "instant" });
      return after_commit(start);
    }
    const field = document.querySelector(change.into);
    if (!(field instanceof HTMLInputElement)) return reject(new Error(`no text field ${change.into}`));
    field.focus();
    field.value += change.type;
    const start = now();
    field.dispatchEvent(new InputEvent("input", { bubbles: true, data: change.type, inputType: "insertText" }));
    return after_commit(start);
  });
}
