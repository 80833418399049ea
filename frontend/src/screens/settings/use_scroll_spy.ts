// Follows the scrolling of the settings page to mark the section in view, and jumps to a section.
import type { RefObject } from "preact";
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { usePrefs } from "../../texts/prefs_context";
import { person_jumps } from "../../ui/use_view_changes";
import { active_section_index, SCROLL_QUIET_MS, spy_listens } from "./scroll_spy";
import { section_element_id, type SectionId } from "./settings_sections";

type Scroller = HTMLElement | Window;

/** The nearest ancestor that scrolls vertically and has more to show than fits; else the window. */
function scroll_container(start: Element | null): Scroller {
  for (let node = start?.parentElement ?? null; node; node = node.parentElement) {
    const overflow = getComputedStyle(node).overflowY;
    if ((overflow === "auto" || overflow === "scroll") && node.scrollHeight > node.clientHeight) return node;
  }
  return window;
}

function view_of(scroller: Scroller) {
  if (scroller instanceof Window) {
    const root = document.documentElement;
    return { top: 0, scrollTop: window.scrollY, height: window.innerHeight, scrollHeight: root.scrollHeight };
  }
  return {
    top: scroller.getBoundingClientRect().top,
    scrollTop: scroller.scrollTop,
    height: scroller.clientHeight,
    scrollHeight: scroller.scrollHeight,
  };
}

const element_of = (id: SectionId) => document.getElementById(section_element_id(id));

function reduced_motion(pref: string): boolean {
  return pref === "reduce" || globalThis.matchMedia?.("(prefers-reduced-motion: reduce)").matches === true;
}

/**
 * Scrolls the section's top to the view's top (nothing when it is there to the pixel) and returns
 * where the scroll stops: there, or at the end of what the view can scroll.
 */
function scroll_to_section(scroller: Scroller, id: SectionId, behavior: ScrollBehavior): number {
  const view = view_of(scroller);
  const element = element_of(id);
  if (!element) return view.scrollTop;
  const top = view.scrollTop + element.getBoundingClientRect().top - view.top;
  if (Math.abs(top - view.scrollTop) >= 1) scroller.scrollTo({ top, behavior });
  return Math.max(0, Math.min(top, view.scrollHeight - view.height));
}

export interface ScrollSpy {
  active: SectionId;
  jump(id: SectionId, instant?: boolean): void;
}

type Mark = (id: SectionId) => void;

/** Marks the section in view as the view scrolls, unless a jump of ours is under way. */
function useSectionFollowing(shown: readonly SectionId[], jumped_at: { current: number | null }, set_active: Mark) {
  const shown_now = useRef(shown);
  shown_now.current = shown;
  return useCallback((scroller: Scroller, ended: boolean) => {
    if (!spy_listens(jumped_at.current, Date.now(), ended)) return;
    if (ended) jumped_at.current = null;
    const view = view_of(scroller);
    const sections = shown_now.current.flatMap((id) => {
      const element = element_of(id);
      return element ? [{ id, top: element.getBoundingClientRect().top - view.top }] : [];
    });
    const index = active_section_index(
      sections.map((section) => section.top),
      view,
    );
    const found = sections[index];
    if (found) set_active(found.id);
  }, []);
}

/**
 * The section a smooth jump heads for: the rows of a long table on its way, drawn and measured only
 * as the view passes them, can move the section meanwhile. Until the person scrolls themselves.
 * `land` runs when a scroll ended; false when no jump of ours goes on.
 */
function useJumpLanding(jumped_at: { current: number | null }, set_active: Mark) {
  const heading_for = useRef<SectionId | null>(null);
  const land = useCallback((scroller: Scroller): boolean => {
    const jump = heading_for.current;
    if (jump === null) return false;
    // Once more after each scroll of ours, as rows drawn on the way may move the section again,
    // until it stays at the top or the end of the page stops it short.
    const from = view_of(scroller).scrollTop;
    person_jumps();
    if (Math.abs(scroll_to_section(scroller, jump, "instant") - from) >= 1) return true;
    // Landed: the section clicked stays marked, even one too short to fill the view's upper third.
    heading_for.current = null;
    jumped_at.current = null;
    set_active(jump);
    return true;
  }, []);
  return { heading_for, land };
}

/** Listens to the scrolling of the box that holds `body`: a frame's worth at a time, and its end. */
function useScrollListening(
  body: RefObject<HTMLElement>,
  follow: (scroller: Scroller, ended: boolean) => void,
  heading_for: { current: SectionId | null },
  land: (scroller: Scroller) => boolean,
) {
  useEffect(() => {
    const scroller = scroll_container(body.current?.firstElementChild ?? null);
    let frame = 0;
    let quiet = 0;
    const on_end = () => {
      clearTimeout(quiet);
      if (!land(scroller)) follow(scroller, true);
    };
    // A wheel, a key, a press on the scroll bar or a side-list button: the person takes the view.
    const take_view = () => (heading_for.current = null);
    const takes = ["wheel", "touchstart", "keydown", "pointerdown"] as const;
    const on_scroll = () => {
      clearTimeout(quiet);
      quiet = window.setTimeout(on_end, SCROLL_QUIET_MS);
      if (frame !== 0) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        follow(scroller, false);
      });
    };
    scroller.addEventListener("scroll", on_scroll, { passive: true });
    scroller.addEventListener("scrollend", on_end);
    for (const take of takes) scroller.addEventListener(take, take_view, { passive: true });
    // A new size moves the sections under a view that may keep its scroll position.
    window.addEventListener("resize", on_scroll);
    // The page drawn anew (in another language) was scrolled back before this screen listened.
    follow(scroller, false);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(quiet);
      scroller.removeEventListener("scroll", on_scroll);
      scroller.removeEventListener("scrollend", on_end);
      for (const take of takes) scroller.removeEventListener(take, take_view);
      window.removeEventListener("resize", on_scroll);
    };
  }, [body, follow, heading_for, land]);
}

/** `shown` are the sections on the page now, in order; `body` holds them. */
export function useScrollSpy(body: RefObject<HTMLElement>, shown: readonly SectionId[], initial: SectionId): ScrollSpy {
  const { prefs } = usePrefs();
  const [active, set_active] = useState<SectionId>(initial);
  const jumped_at = useRef<number | null>(null);
  const follow = useSectionFollowing(shown, jumped_at, set_active);
  const { heading_for, land } = useJumpLanding(jumped_at, set_active);
  useScrollListening(body, follow, heading_for, land);

  // A search that hides the marked section leaves another one in view: the spy marks that one.
  useLayoutEffect(() => {
    if (shown.length === 0 || shown.includes(active)) return;
    jumped_at.current = null;
    follow(scroll_container(body.current?.firstElementChild ?? null), true);
  }, [shown, active, body, follow]);

  const jump = useCallback(
    (id: SectionId, instant = false) => {
      const element = element_of(id);
      set_active(id);
      if (!element) return;
      jumped_at.current = Date.now();
      // Its landing sees the jump to its end: the long lists on the way leave the view to it.
      person_jumps();
      const scroller = scroll_container(body.current?.firstElementChild ?? null);
      const behavior: ScrollBehavior = instant || reduced_motion(prefs.motion) ? "instant" : "smooth";
      scroll_to_section(scroller, id, behavior);
      heading_for.current = behavior === "smooth" ? id : null;
    },
    [body, prefs.motion, heading_for],
  );

  return { active, jump };
}
