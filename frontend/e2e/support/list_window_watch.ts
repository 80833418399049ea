// Watches a long list drawn a window at a time while a test moves its view: how often the window
// moves (its children change), whether the page still answers, and what the view shows once the list
// stands still. A window that measures, moves and measures again without end holds the page.
import type { Page } from "playwright-core";
import { expect } from "vitest";
import { within } from "./within";

/** What the view of the list's scrolling box shows once the list and the box stand still. */
export interface SettledView {
  /** Times the list's children changed since the move began. */
  moves: number;
  /** Gaps (rows not drawn) that reach into the view: none once the window has followed it. */
  gapsInView: number;
  atTop: boolean;
  atEnd: boolean;
  /** The element the move headed for (or the one named), from the view's top edge in pixels; null without one. */
  targetTop: number | null;
  viewHeight: number;
}

/** How the test moves the view. */
export type ViewMove =
  /** What follows the list in its box scrolled to the view's top, as a script's `scrollIntoView` does. */
  | { kind: "past" }
  /** The box scrolled to its end or its start at once, as a drag of the scroll bar does. */
  | { kind: "end" }
  | { kind: "start" };

/** Whether the page runs a frame within `ms`: a page held by a script never does. */
export function answers_within(page: Page, ms: number): Promise<boolean> {
  return within(page.evaluate(() => new Promise<boolean>((resolve) => requestAnimationFrame(() => resolve(true)))), ms, false);
}

/** Counts the list's window moves from now on (again from zero at each call). */
export function watch_list(page: Page, list: string): Promise<void> {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    if (!element) throw new Error(`no ${selector}`);
    const watched = window as unknown as { __fqListMoves?: { count: number; stop(): void } };
    watched.__fqListMoves?.stop();
    const counter = { count: 0, stop: () => observer.disconnect() };
    const observer = new MutationObserver(() => counter.count++);
    observer.observe(element, { childList: true });
    watched.__fqListMoves = counter;
  }, list);
}

/** Moves the view of the list's scrolling box; the element a move heads for is what `settled_view` reads. */
export function move_view(page: Page, list: string, move: ViewMove): Promise<void> {
  return page.evaluate(
    ([selector, how]) => {
      const element = document.querySelector(selector);
      let box = element?.parentElement ?? null;
      while (box && !(/(auto|scroll)/.test(getComputedStyle(box).overflowY) && box.scrollHeight > box.clientHeight)) box = box.parentElement;
      if (!box) throw new Error(`${selector} scrolls in no box`);
      const watched = window as unknown as { __fqTarget?: Element | null };
      watched.__fqTarget = null;
      if (how.kind !== "past") {
        box.scrollTo({ top: how.kind === "end" ? box.scrollHeight : 0, behavior: "instant" });
        return;
      }
      let after: Element | null = null;
      for (let at: Element | null = element; at && at !== box && !after; at = at.parentElement) {
        for (let next = at.nextElementSibling; next && !after; next = next.nextElementSibling) if (next.getBoundingClientRect().height > 0) after = next;
      }
      if (!after) throw new Error(`nothing follows ${selector} in its box`);
      watched.__fqTarget = after;
      after.scrollIntoView({ block: "start", behavior: "instant" });
    },
    [list, move] as const,
  );
}

/**
 * Waits in the page until the list's children and its box's scroll position stayed the same for
 * `quiet` frames in a row, then tells what the view shows; rejects after `limit` frames of change.
 */
export function settled_view(page: Page, list: string, target: string | null = null, quiet = 10, limit = 600): Promise<SettledView> {
  return page.evaluate(
    ([selector, aim, quiet_frames, limit_frames]) =>
      new Promise<SettledView>((resolve, reject) => {
        const element = document.querySelector(selector);
        let box = element?.parentElement ?? null;
        while (box && !(/(auto|scroll)/.test(getComputedStyle(box).overflowY) && box.scrollHeight > box.clientHeight)) box = box.parentElement;
        if (!element || !box) {
          reject(new Error(`${selector} is not in a scrolling box`));
          return;
        }
        const scroller = box;
        const moves = () => (window as unknown as { __fqListMoves?: { count: number } }).__fqListMoves?.count ?? 0;
        let last = { moves: moves(), top: scroller.scrollTop };
        let still = 0;
        let frames = 0;
        const view = (): SettledView => {
          const bounds = scroller.getBoundingClientRect();
          const top = bounds.top + scroller.clientTop;
          const bottom = top + scroller.clientHeight;
          const gaps = [...element.querySelectorAll<HTMLElement>(":scope > .line-gap")].filter((gap) => {
            const place = gap.getBoundingClientRect();
            return place.height > 0 && place.bottom > top + 1 && place.top < bottom - 1;
          });
          const target_element = aim === null ? (window as unknown as { __fqTarget?: Element | null }).__fqTarget : document.querySelector(aim);
          return {
            moves: moves(),
            gapsInView: gaps.length,
            atTop: scroller.scrollTop <= 1,
            atEnd: scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 2,
            targetTop: target_element ? target_element.getBoundingClientRect().top - top : null,
            viewHeight: scroller.clientHeight,
          };
        };
        const tick = () => {
          const now = { moves: moves(), top: scroller.scrollTop };
          still = now.moves === last.moves && now.top === last.top ? still + 1 : 0;
          last = now;
          if (still >= quiet_frames) resolve(view());
          else if (++frames > limit_frames) reject(new Error(`the list still changed after ${limit_frames} frames: ${JSON.stringify(view())}`));
          else requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
      }),
    [list, target, quiet, limit] as const,
  );
}

/** What the move aimed at stands at the view's top, or as near as the box's end lets it come. */
export function expect_target_at_top(view: SettledView, what?: string): void {
  if (view.atEnd) expect(view.targetTop!, what).toBeGreaterThanOrEqual(-2);
  else expect(Math.abs(view.targetTop!), what).toBeLessThan(2);
}

/** The item first in view in the list's box: its `data-key` or `data-index`, and its top below the view's top edge. */
export interface FirstInView {
  name: string | null;
  top: number;
}

/**
 * Scrolls the list's box at once so that the view's top edge lies `fraction` of the way down the
 * list (as a drag of the scroll bar does), or names the item first in view there (`fraction` null),
 * or tells where the item `named` lies (`fraction` null).
 */
export function list_view(page: Page, list: string, fraction: number | null = null, named: string | null = null): Promise<FirstInView | null> {
  return page.evaluate(
    ([selector, share, name]) => {
      const element = document.querySelector(selector);
      let box = element?.parentElement ?? null;
      while (box && !(/(auto|scroll)/.test(getComputedStyle(box).overflowY) && box.scrollHeight > box.clientHeight)) box = box.parentElement;
      if (!element || !box) throw new Error(`${selector} is not in a scrolling box`);
      const top = box.getBoundingClientRect().top + box.clientTop;
      if (share !== null) {
        const bounds = element.getBoundingClientRect();
        box.scrollBy({ top: bounds.top - top + share * bounds.height, behavior: "instant" });
        return null;
      }
      for (const item of element.children) {
        if (item.classList.contains("line-gap")) continue;
        const place = item.getBoundingClientRect();
        const item_name = item.getAttribute("data-key") ?? item.getAttribute("data-index");
        if (name === null ? place.bottom > top + 1 : item_name === name) return { name: item_name, top: place.top - top };
      }
      return null;
    },
    [list, fraction, named] as const,
  );
}

/** An init script that keeps every error event the window gets: some, as a ResizeObserver's loop, reach no console. */
export const WINDOW_ERRORS_SCRIPT = `addEventListener("error", (event) => (globalThis.__fqWindowErrors ??= []).push(String(event.message)));`;

/** The messages of the error events the window got (with `WINDOW_ERRORS_SCRIPT` installed). */
export function window_errors(page: Page): Promise<string[]> {
  return page.evaluate(() => (globalThis as unknown as { __fqWindowErrors?: string[] }).__fqWindowErrors ?? []);
}
