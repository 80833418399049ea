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
