// Marks on context-menu events: one handler per event opens a menu, and the inner one comes first.
const handled = new WeakSet<Event>();
const from_keyboard = new WeakSet<Event>();

export function mark_handled(event: Event): void {
  handled.add(event);
}

export function was_handled(event: Event): boolean {
  return handled.has(event);
}

export function mark_from_keyboard(event: Event): void {
  from_keyboard.add(event);
}

export function came_from_keyboard(event: Event): boolean {
  return from_keyboard.has(event);
}

/** Every menu's outer element carries this class; the page's own shortcuts look for it too. */
export const MENU_CLASS = "ds-menu";

export function inside_menu(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest(`.${MENU_CLASS}`) !== null;
}

export function page_has_selection(): boolean {
  return (document.getSelection()?.toString() ?? "") !== "";
}
