import type { ComponentChildren } from "preact";
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { is_editable_field } from "../lib/editable_field";
import { page_text } from "../texts/page_text";
import { copy_item, edit_menu_items } from "./edit_menu";
import { normalize_menu, type MenuList } from "./menu_entry";
import { came_from_keyboard, inside_menu, mark_from_keyboard, was_handled } from "./menu_events";
import { MenuHostContext, OpenMenuSourcesContext, type MenuHostApi } from "./menu_host_context";
import { MenuBuilderRegistry } from "./menu_registry";
import { OpenMenuView, type MenuMemo } from "./OpenMenuView";
import {
  next_menu_uid,
  with_moved,
  with_opened,
  with_pinned,
  with_torn_off,
  with_unpinned,
  without_menu,
  without_transient,
  type OpenMenu,
} from "./open_menus";

/** Where a keyboard-opened menu appears on the focused element: this far in from its left edge, just above its bottom. */
const KEYBOARD_POINT_INSET = 24;
const KEYBOARD_POINT_RAISE = 2;

function useMenuHostApi(): { api: MenuHostApi; menus: readonly OpenMenu[]; memos: Map<string, MenuMemo> } {
  const [menus, set_menus] = useState<readonly OpenMenu[]>([]);
  // Operations run from event handlers one after another, before Preact draws: they read the latest list here.
  const latest = useRef<readonly OpenMenu[]>([]);
  const memos = useRef(new Map<string, MenuMemo>()).current;

  const api = useMemo<MenuHostApi>(() => {
    const update = (next: readonly OpenMenu[]) => {
      latest.current = next;
      const open = new Set(next.map((menu) => menu.uid));
      for (const uid of memos.keys()) if (!open.has(uid)) memos.delete(uid);
      set_menus(next);
    };
    const host: MenuHostApi = {
      registry: new MenuBuilderRegistry(),
      open({ entries, opener, keyboard, source, x, y, label = "" }) {
        if (entries.length === 0) return;
        const uid = next_menu_uid();
        memos.set(uid, { entries, opener, keyboard, live: false, label });
        update(with_opened(latest.current, { uid, source, path: [], pinned: false, x, y }));
      },
      close_transient(refocus) {
        const transient = latest.current.filter((menu) => !menu.pinned).at(-1);
        if (!transient) return;
        const opener = memos.get(transient.uid)?.opener;
        if (refocus && opener?.isConnected) opener.focus({ preventScroll: true });
        update(without_transient(latest.current));
      },
      pin(uid, at) {
        const memo = memos.get(uid);
        if (memo) memo.live = true;
        update(with_pinned(latest.current, uid, at));
      },
      tear_off({ source, path, entries, opener, at, close_transient }) {
        if (close_transient) host.close_transient(true);
        const uid = next_menu_uid();
        memos.set(uid, { entries, opener, keyboard: false, live: true, label: "" });
        update(with_torn_off(latest.current, { uid, source, path, pinned: true, ...at }));
      },
      unpin: (uid) => update(with_unpinned(latest.current, uid)),
      move: (uid, to) => update(with_moved(latest.current, uid, to)),
      close_pinned: (uid) => update(without_menu(latest.current, uid)),
    };
    return host;
  }, []);
  return { api, menus, memos };
}

/** The page's own menu for a right-click nobody else handled: the edit items of a field, or copying the selected text. */
function page_menu(target: EventTarget | null): MenuList | null {
  if (is_editable_field(target)) return edit_menu_items(target);
  const selected = document.getSelection()?.toString() ?? "";
  return selected === "" ? null : [copy_item(selected)];
}

function focused_element(): HTMLElement | null {
  const focused = document.activeElement;
  return focused instanceof HTMLElement && focused !== document.body ? focused : null;
}

/** Shift+F10 and the context-menu key: a right-click on the focused element, as if the pointer were there. */
function send_keyboard_context_menu(event: KeyboardEvent): void {
  if (!((event.key === "F10" && event.shiftKey) || event.key === "ContextMenu")) return;
  const focused = focused_element();
  if (!focused || inside_menu(focused)) return;
  event.preventDefault();
  const edges = focused.getBoundingClientRect();
  const click = new MouseEvent("contextmenu", {
    bubbles: true,
    cancelable: true,
    composed: true,
    button: 2,
    clientX: edges.left + Math.min(KEYBOARD_POINT_INSET, edges.width / 2),
    clientY: edges.bottom - KEYBOARD_POINT_RAISE,
  });
  mark_from_keyboard(click);
  focused.dispatchEvent(click);
}

/** Draws every open menu over the page and gives the page its right-click, keyboard and dismissal rules. */
export function ContextMenuHost({ children }: { children: ComponentChildren }) {
  const { api, menus, memos } = useMenuHostApi();
  const any_transient = menus.some((menu) => !menu.pinned);
  const open_sources = useMemo(
    () => new Set(menus.flatMap((menu) => (menu.pinned || menu.source === null ? [] : [menu.source]))),
    [menus],
  );

  useEffect(() => {
    // The web view's own menu never shows, whatever a handler on the way does with the event.
    const refuse_native_menu = (event: MouseEvent) => event.preventDefault();
    // Runs after the components' own handlers, which mark the events they opened a menu for.
    const on_context_menu = (event: MouseEvent) => {
      if (was_handled(event) || inside_menu(event.target)) return;
      const entries = page_menu(event.target);
      if (!entries) return;
      api.open({
        x: event.clientX,
        y: event.clientY,
        entries: normalize_menu(entries),
        opener: is_editable_field(event.target) ? event.target : focused_element(),
        keyboard: came_from_keyboard(event),
        source: null,
      });
    };
    window.addEventListener("contextmenu", refuse_native_menu, true);
    document.addEventListener("contextmenu", on_context_menu);
    // Ahead of every other key handler of the page, the window's own included.
    window.addEventListener("keydown", send_keyboard_context_menu, true);
    return () => {
      window.removeEventListener("contextmenu", refuse_native_menu, true);
      document.removeEventListener("contextmenu", on_context_menu);
      window.removeEventListener("keydown", send_keyboard_context_menu, true);
    };
  }, [api]);

  useEffect(() => {
    if (!any_transient) return undefined;
    const dismiss_outside = (event: Event) => {
      if (!inside_menu(event.target)) api.close_transient(false);
    };
    const dismiss = () => api.close_transient(false);
    window.addEventListener("pointerdown", dismiss_outside, true);
    document.addEventListener("scroll", dismiss_outside, true);
    window.addEventListener("blur", dismiss);
    window.addEventListener("resize", dismiss);
    return () => {
      window.removeEventListener("pointerdown", dismiss_outside, true);
      document.removeEventListener("scroll", dismiss_outside, true);
      window.removeEventListener("blur", dismiss);
      window.removeEventListener("resize", dismiss);
    };
  }, [api, any_transient]);

  return (
    <MenuHostContext.Provider value={api}>
      <OpenMenuSourcesContext.Provider value={open_sources}>{children}</OpenMenuSourcesContext.Provider>
      {menus.length > 0 ? (
        // A landmark of its own: the menus float outside every other region of the page.
        <aside class="ds-menu-layer" aria-label={page_text("cm.menu")}>
          {menus.map((menu) => {
            const memo = memos.get(menu.uid);
            return memo ? <OpenMenuView key={menu.uid} menu={menu} memo={memo} host={api} /> : null;
          })}
        </aside>
      ) : null}
    </MenuHostContext.Provider>
  );
}
