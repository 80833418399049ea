// Where typing belongs to a field rather than to the page's keys and menus.
const TEXT_INPUT_TYPES = new Set(["text", "search", "url", "email", "tel", "number", "password"]);

/** A text area, a content-editable element, or an input of a text-like type (or none). */
export function is_editable_field(target: EventTarget | null): target is HTMLElement {
  if (!(target instanceof HTMLElement)) return false;
  if (target instanceof HTMLTextAreaElement || target.isContentEditable) return true;
  if (!(target instanceof HTMLInputElement)) return false;
  const type = target.getAttribute("type");
  return type === null || TEXT_INPUT_TYPES.has(type.toLowerCase());
}

// The kit's dialog marks itself modal; the menu host's menus carry their class.
const MENU_OR_DIALOG = ".ds-menu, .ds-dialog, [aria-modal='true']";

/** An open menu or dialog takes the keys the page would otherwise act on. */
export function menu_or_dialog_open(): boolean {
  return document.querySelector(MENU_OR_DIALOG) !== null;
}
