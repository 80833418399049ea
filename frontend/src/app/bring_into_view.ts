// Where a hero's button leads once its tab shows: the part of the tab the button names, in view and
// focused, so that pressing it on the tab it names still moves the user on.
import type { CallToActionControl } from "../ui/call_to_action";

interface Target {
  selector: string;
  /** Focus the part's first control (a step to take there), or the part itself (something to read). */
  focus: "control" | "part";
}

const TARGETS: Readonly<Record<CallToActionControl, Target>> = {
  rollout: { selector: "[data-cta=rollout]", focus: "control" },
  submission: { selector: "[data-cta=submission]", focus: "control" },
  versions: { selector: "[data-train]", focus: "part" },
};

const FOCUSABLE = "select, input, textarea, button:enabled, a[href], [tabindex]:not([tabindex='-1'])";

/** What to bring into view inside the tab's panel: the named part, else the panel itself. */
export function action_target(panel: HTMLElement, control: CallToActionControl | null): { element: HTMLElement; focus: Target["focus"] } {
  const target = control === null ? null : TARGETS[control];
  const found = target === null ? null : panel.querySelector<HTMLElement>(target.selector);
  return found && target ? { element: found, focus: target.focus } : { element: panel, focus: "part" };
}

/** Scrolls the element into the middle of the view and focuses it, or its first control. */
export function bring_into_view({ element, focus }: { element: HTMLElement; focus: Target["focus"] }): void {
  element.scrollIntoView({ block: "center" });
  const control = focus === "control" ? element.querySelector<HTMLElement>(FOCUSABLE) : null;
  if (control) {
    control.focus({ preventScroll: true });
    return;
  }
  if (!element.hasAttribute("tabindex")) element.tabIndex = -1;
  element.focus({ preventScroll: true });
}
