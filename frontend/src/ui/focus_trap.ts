// Keeps Tab inside a modal dialog: past the last control it comes back to the first, and Shift+Tab
// before the first goes round to the last.

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/**
 * The index of the control Tab should move to, given the controls' count and the focused one's index
 * (-1 when the dialog itself holds the focus); null where the browser's own move stays inside.
 */
export function wrapped_focus(count: number, current: number, backwards: boolean): number | null {
  if (count === 0) return -1;
  if (current === -1) return backwards ? count - 1 : 0;
  if (backwards && current === 0) return count - 1;
  if (!backwards && current === count - 1) return 0;
  return null;
}

/** Handles one Tab key press inside `box`; -1 keeps the focus on the box itself. */
export function trap_tab(event: KeyboardEvent, box: HTMLElement): void {
  const controls = Array.from(box.querySelectorAll<HTMLElement>(FOCUSABLE));
  const active = document.activeElement;
  const current = controls.findIndex((control) => control === active);
  // Focus on the box itself, or on something inside that Tab cannot reach, counts as -1.
  const target = wrapped_focus(controls.length, current, event.shiftKey);
  if (target === null) return;
  event.preventDefault();
  (controls[target] ?? box).focus();
}
