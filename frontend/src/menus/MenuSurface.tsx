import { clsx } from "clsx";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { page_text } from "../texts/page_text";
import { MenuHeader, type HeaderActions } from "./MenuHeader";
import { MenuItemRow } from "./MenuItemRow";
import {
  first_focusable,
  last_focusable,
  step_cursor,
  type_ahead_match,
  type_ahead_text,
  type Cursor,
  type TypeAhead,
} from "./menu_cursor";
import { is_focusable, is_item, SEPARATOR, type NormalMenu } from "./menu_entry";
import { MENU_CLASS } from "./menu_events";
import {
  clamp_into_view,
  place_at_point,
  place_beside_row,
  type Point,
  type RowEdges,
} from "./menu_placement";
import { SUBMENU_CLOSE_DELAY_MS, SUBMENU_OPEN_DELAY_MS, TEAR_OFF_OFFSET, type MenuTree } from "./menu_tree";

export type Placement = { at: Point } | { beside: RowEdges } | { pinned: Point };

interface MenuSurfaceProps {
  /** Null when what the menu was for is gone. */
  entries: NormalMenu | null;
  placement: Placement;
  title: string;
  /** The list's accessible name when the title is empty. */
  label?: string;
  tree: MenuTree;
  /** Labels of the submenus from the builder's root list down to this list. */
  path: readonly string[];
  header: Omit<HeaderActions, "position"> | null;
  take_focus: boolean;
  cursor_first: boolean;
  /** For submenus: close this one and give the focus to the parent. */
  leave?: () => void;
  /** For submenus: the pointer reached it, so the parent keeps it open. */
  on_pointer_enter?: () => void;
  /** For a tree's root list: lets the tree close this list's submenu. */
  collapse_ref?: { current: (() => void) | null };
}

interface OpenSubmenu {
  index: number;
  row: RowEdges;
}

let surface_counter = 0;

function view_size() {
  return { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
}

function place(placement: Placement, size: { width: number; height: number }): Point {
  if ("at" in placement) return place_at_point(placement.at, size, view_size());
  if ("beside" in placement) return place_beside_row(placement.beside, size, view_size());
  return clamp_into_view(placement.pinned, size, view_size());
}

function useResizeTick(active: boolean): number {
  const [tick, set_tick] = useState(0);
  useEffect(() => {
    if (!active) return undefined;
    const on_resize = () => set_tick((value) => value + 1);
    window.addEventListener("resize", on_resize);
    return () => window.removeEventListener("resize", on_resize);
  }, [active]);
  return tick;
}

/** One list of a menu with its header, keys, pointer rules and the submenu opened from it. */
export function MenuSurface(props: MenuSurfaceProps) {
  const { entries, placement, tree, path } = props;
  const [id] = useState(() => `dsm${++surface_counter}`);
  const frame = useRef<HTMLDivElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const [position, set_position] = useState<Point | null>(null);
  const [raw_cursor, set_cursor] = useState<Cursor>(null);
  const [open_sub, set_open_sub] = useState<OpenSubmenu | null>(null);
  const typed = useRef<TypeAhead | null>(null);
  const open_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const close_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const shown = useRef(false);
  const resize_tick = useResizeTick("pinned" in placement);

  const items = entries ?? [];
  // A rebuilt panel may have lost the item the cursor was on.
  const cursor = raw_cursor !== null && is_focusable(items[raw_cursor]) ? raw_cursor : null;

  useLayoutEffect(() => {
    const element = frame.current;
    if (!element) return;
    set_position(place(placement, { width: element.offsetWidth, height: element.offsetHeight }));
    if (shown.current) return;
    // At once, while still off-screen: keys typed right after the opening key belong to the menu.
    shown.current = true;
    if (props.take_focus) list.current?.focus({ preventScroll: true });
    if (props.cursor_first) set_cursor(first_focusable(items));
  }, [JSON.stringify(placement), items.length, resize_tick]);

  useEffect(() => {
    if (cursor !== null) document.getElementById(`${id}-${cursor}`)?.scrollIntoView({ block: "nearest" });
  }, [cursor]);

  useEffect(
    () => () => {
      clearTimeout(open_timer.current);
      clearTimeout(close_timer.current);
    },
    [],
  );

  /** The focus comes back to this list when asked, or when it was in the submenu that closes. */
  const close_submenu = (focus_here = false) => {
    clearTimeout(close_timer.current);
    const had_focus = frame.current?.querySelector(`.${MENU_CLASS}`)?.contains(document.activeElement) ?? false;
    set_open_sub(null);
    if (focus_here || had_focus) list.current?.focus({ preventScroll: true });
  };
  if (props.collapse_ref) props.collapse_ref.current = () => close_submenu();

  const row_edges = (index: number): RowEdges | null => {
    const rect = document.getElementById(`${id}-${index}`)?.getBoundingClientRect();
    return rect ? { left: rect.left, right: rect.right, top: rect.top } : null;
  };

  const open_submenu = (index: number) => {
    clearTimeout(open_timer.current);
    clearTimeout(close_timer.current);
    const row = row_edges(index);
    if (row) set_open_sub({ index, row });
  };

  const tear_off = (index: number) => {
    const item = items[index];
    const row = row_edges(index);
    if (!is_item(item) || !item.submenu || !row) return;
    tree.host.tear_off({
      source: tree.source,
      path: [...path, item.label],
      entries: item.submenu,
      opener: tree.opener,
      at: { x: row.right + TEAR_OFF_OFFSET.x, y: row.top + TEAR_OFF_OFFSET.y },
      close_transient: false,
    });
  };

  const activate = (index: number, tear: boolean) => {
    const item = items[index];
    if (!is_focusable(item)) return;
    set_cursor(index);
    if (item.submenu === undefined) tree.run(item);
    else if (tear) tear_off(index);
    else open_submenu(index);
  };

  const on_enter = (index: number) => {
    const item = items[index];
    set_cursor(is_focusable(item) ? index : null);
    clearTimeout(open_timer.current);
    if (open_sub !== null && open_sub.index === index) {
      clearTimeout(close_timer.current);
      return;
    }
    if (open_sub !== null) {
      clearTimeout(close_timer.current);
      close_timer.current = setTimeout(() => close_submenu(), SUBMENU_CLOSE_DELAY_MS);
    }
    if (is_focusable(item) && item.submenu) {
      open_timer.current = setTimeout(() => open_submenu(index), SUBMENU_OPEN_DELAY_MS);
    }
  };

  const on_key = (event: KeyboardEvent) => {
    if (event.target !== list.current) return;
    const item = cursor === null ? undefined : items[cursor];
    const modified = event.ctrlKey || event.metaKey || event.altKey;
    switch (event.key) {
      case "ArrowDown":
      case "ArrowUp":
        set_cursor(step_cursor(items, cursor, event.key === "ArrowDown" ? 1 : -1));
        break;
      case "Home":
      case "PageUp":
        set_cursor(first_focusable(items));
        break;
      case "End":
      case "PageDown":
        set_cursor(last_focusable(items));
        break;
      case "Enter":
      case " ":
        if (cursor !== null) activate(cursor, event.ctrlKey || event.metaKey);
        break;
      case "ArrowRight":
        if (cursor !== null && is_item(item) && item.submenu) open_submenu(cursor);
        break;
      case "ArrowLeft":
        props.leave?.();
        break;
      case "Escape":
        if (props.leave) props.leave();
        else if (tree.in_panel) give_up_focus(tree.opener);
        else tree.host.close_transient(true);
        break;
      case "Tab":
        if (tree.in_panel) tree.collapse();
        tree.host.close_transient(true);
        break;
      default: {
        if (event.key.length !== 1 || modified) return;
        typed.current = type_ahead_text(typed.current, event.key, Date.now());
        const found = type_ahead_match(items, cursor, typed.current.text);
        if (found !== null) set_cursor(found);
      }
    }
    event.preventDefault();
    event.stopPropagation();
  };

  const submenu_item = open_sub === null ? undefined : items[open_sub.index];
  const style = position
    ? { left: `${position.x}px`, top: `${position.y}px` }
    : { left: "-10000px", top: "-10000px" };

  return (
    <div
      ref={frame}
      class={clsx(MENU_CLASS, "pinned" in placement && "pinned")}
      style={style}
      onContextMenu={(event) => event.preventDefault()}
      onPointerEnter={props.on_pointer_enter}
    >
      {props.header ? (
        <MenuHeader title={props.title} actions={{ ...props.header, position: position ?? { x: 0, y: 0 } }} />
      ) : null}
      {entries === null ? (
        <p class="ds-menu-gone">{page_text("cm.gone")}</p>
      ) : (
        <div
          ref={list}
          id={id}
          role="menu"
          tabIndex={-1}
          aria-label={props.title || props.label || undefined}
          aria-activedescendant={cursor === null ? undefined : `${id}-${cursor}`}
          class="ds-menu-list"
          onKeyDown={on_key}
        >
          {items.map((entry, index) =>
            entry === SEPARATOR ? (
              <div key={`sep${index}`} role="separator" class="ds-menu-sep" />
            ) : (
              <MenuItemRow
                key={`${index}:${entry.label}`}
                id={`${id}-${index}`}
                index={index}
                item={entry}
                cursor={cursor === index}
                expanded={open_sub?.index === index}
                can_tear_off={props.header !== null}
                on_enter={on_enter}
                on_activate={(at, event) => activate(at, event.ctrlKey || event.metaKey || event.button === 1)}
              />
            ),
          )}
        </div>
      )}
      {open_sub && is_item(submenu_item) && submenu_item.submenu ? (
        <MenuSurface
          key={`${open_sub.index}:${submenu_item.label}`}
          entries={submenu_item.submenu}
          placement={{ beside: open_sub.row }}
          title={submenu_item.label}
          tree={tree}
          path={[...path, submenu_item.label]}
          header={{
            pinned: false,
            toggle_pin: (at) => {
              tree.collapse();
              tree.host.tear_off({
                source: tree.source,
                path: [...path, submenu_item.label],
                entries: submenu_item.submenu ?? [],
                opener: tree.opener,
                at,
                close_transient: true,
              });
            },
          }}
          take_focus
          cursor_first
          leave={() => close_submenu(true)}
          on_pointer_enter={() => {
            clearTimeout(close_timer.current);
            set_cursor(open_sub.index);
          }}
        />
      ) : null}
    </div>
  );
}

/** Escape on a pinned panel: the panel stays, the focus goes back where the menu came from. */
function give_up_focus(opener: HTMLElement | null) {
  if (opener?.isConnected) opener.focus({ preventScroll: true });
  else if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
}
