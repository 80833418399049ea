// The hooks through which components give their elements a menu.
import { useContext, useLayoutEffect, useRef } from "preact/hooks";
import { is_editable_field } from "../lib/editable_field";
import { edit_menu_items } from "./edit_menu";
import { normalize_menu, SEPARATOR, type MenuList } from "./menu_entry";
import { came_from_keyboard, mark_handled, page_has_selection, was_handled } from "./menu_events";
import { MenuHostContext, OpenMenuSourcesContext, type MenuHostApi } from "./menu_host_context";
import type { MenuBuilder, MenuBuilderRegistry } from "./menu_registry";

/** Registers a builder (under a key of the caller's choosing, else the next number) and returns the element's props. */
export type MenuAttacher<Props> = (builder: MenuBuilder, key?: string) => Props;

export interface ContextMenuProps {
  onContextMenu: (event: MouseEvent) => void;
}

export interface MenuButtonProps {
  "aria-haspopup": "menu";
  "aria-expanded": boolean;
  onClick: (event: MouseEvent) => void;
}

/** Below the button's bottom edge, where a button's menu opens. */
export const MENU_BUTTON_OFFSET = 4;

let component_counter = 0;

interface Registrations {
  id: string;
  counted: number;
  this_render: Set<string>;
  last_render: Set<string>;
}

/**
 * Keys of one component's builders. Builders the component does not register again in a render
 * are removed after it, and all of them when it goes away, so pinned panels of a vanished screen
 * turn to "gone" instead of acting on stale data.
 */
function useBuilderKeys(registry: MenuBuilderRegistry | null): (builder: MenuBuilder, key?: string) => string {
  const ref = useRef<Registrations | null>(null);
  if (ref.current === null) {
    component_counter += 1;
    ref.current = { id: `c${component_counter}`, counted: 0, this_render: new Set(), last_render: new Set() };
  }
  const keys = ref.current;
  keys.counted = 0;
  keys.last_render = new Set([...keys.last_render, ...keys.this_render]);
  keys.this_render = new Set();

  useLayoutEffect(() => {
    for (const key of keys.last_render) if (!keys.this_render.has(key)) registry?.remove(key);
    keys.last_render = new Set();
  });
  useLayoutEffect(
    () => () => {
      for (const key of keys.this_render) registry?.remove(key);
    },
    [registry],
  );

  return (builder, key) => {
    const full = `${keys.id}#${key ?? keys.counted++}`;
    registry?.set(full, builder);
    keys.this_render.add(full);
    return full;
  };
}

/** The element to give the focus back to: the focused one inside the menu's element, else the element itself. */
function opener_of(element: HTMLElement): HTMLElement {
  const focused = document.activeElement;
  return focused instanceof HTMLElement && element.contains(focused) ? focused : element;
}

function open_at_pointer(host: MenuHostApi, event: MouseEvent, entries: MenuList, source: string | null): void {
  event.preventDefault();
  mark_handled(event);
  host.open({
    x: event.clientX,
    y: event.clientY,
    entries: normalize_menu(entries),
    opener: opener_of(event.currentTarget as HTMLElement),
    keyboard: came_from_keyboard(event),
    source,
  });
}

export function useContextMenu(): MenuAttacher<ContextMenuProps> {
  const host = useContext(MenuHostContext);
  const register = useBuilderKeys(host?.registry ?? null);
  return (builder, key) => {
    const source = register(builder, key);
    return {
      onContextMenu: (event) => {
        // Fields and selected text get the page's edit menu from the document handler.
        if (!host || was_handled(event) || is_editable_field(event.target) || page_has_selection()) return;
        open_at_pointer(host, event, host.registry.build(source) ?? [], source);
      },
    };
  };
}

export function useMenuButton(): MenuAttacher<MenuButtonProps> {
  const host = useContext(MenuHostContext);
  const open_sources = useContext(OpenMenuSourcesContext);
  const register = useBuilderKeys(host?.registry ?? null);
  return (builder, key) => {
    const source = register(builder, key);
    return {
      "aria-haspopup": "menu",
      "aria-expanded": open_sources.has(source),
      onClick: (event) => {
        if (!host) return;
        const button = event.currentTarget as HTMLElement;
        const edges = button.getBoundingClientRect();
        host.open({
          x: Math.round(edges.left),
          y: Math.round(edges.bottom + MENU_BUTTON_OFFSET),
          entries: host.registry.build(source) ?? [],
          opener: button,
          // A click without a pointer is the keyboard's Enter or Space.
          keyboard: event.detail === 0,
          source,
          label: button.getAttribute("aria-label") ?? button.textContent?.trim() ?? "",
        });
      },
    };
  };
}

/** A menu button's tooltip, none while its menu is open: the tooltip shows below the pointer, over the menu's first entries. */
export function tooltip_while_closed(button: MenuButtonProps, text: string): string | undefined {
  return button["aria-expanded"] ? undefined : text;
}

/** For a text field with items of its own: the edit items first, then the field's. */
export function useEditContextMenu(): (builder: MenuBuilder) => ContextMenuProps {
  const host = useContext(MenuHostContext);
  return (builder) => ({
    onContextMenu: (event) => {
      if (!host || was_handled(event)) return;
      const field = event.currentTarget as HTMLElement;
      open_at_pointer(host, event, [...edit_menu_items(field), SEPARATOR, ...builder()], null);
    },
  });
}
