// The guide's focus ring: its enabled controls in document order plus the step heading. The
// heading is not in the browser's tab order (it takes the focus on each step change), so the
// guide moves the focus itself on every Tab rather than only at the ends.

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The index Tab moves to in a ring of `count`, from `current` (-1 when nothing of the ring has the focus). */
export function ring_step(count: number, current: number, backwards: boolean): number {
  if (count === 0) return -1;
  if (current < 0) return backwards ? count - 1 : 0;
  return (current + (backwards ? count - 1 : 1)) % count;
}

export function trap_guide_tab(event: KeyboardEvent, box: HTMLElement, heading: HTMLElement): void {
  const controls = Array.from(box.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((element) => element !== heading);
  const ring = [...controls, heading].sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
  const target = ring[ring_step(ring.length, ring.indexOf(document.activeElement as HTMLElement), event.shiftKey)];
  event.preventDefault();
  (target ?? heading).focus();
}
