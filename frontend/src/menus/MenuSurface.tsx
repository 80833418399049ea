import { clsx } from "clsx";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { page_text } from "../texts/page_text";
import { MenuHeader, type HeaderActions } from "./MenuHeader";
import { MenuItemRow } from "./MenuItemRow";
import { first_focusable, type Cursor, type TypeAhead } from "./menu_cursor";
import { is_focusable, is_item, SEPARATOR, type NormalItem, type NormalMenu } from "./menu_entry";
import { MENU_CLASS } from "./menu_events";
import { menu_key } from "./menu_keys";
import { clamp_into_view, place_at_point, place_beside_row, type Point, type RowEdges } from "./menu_placement";
import type { MenuTree } from "./menu_tree";
import { useSubmenu, type OpenSubmenu, type Submenu } from "./use_submenu";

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

/**
 * Where the list stands: placed once its size is known (and again when the pinned panel's window
 * changes), taking the focus and the first item at once if asked.
 */
function useMenuPosition(props: MenuSurfaceProps, frame: { current: HTMLDivElement | null }, list: { current: HTMLDivElement | null }, set_cursor: (cursor: Cursor) => void): Point | null {
  const { placement } = props;
  const items = props.entries ?? [];
  const [position, set_position] = useState<Point | null>(null);
  const shown = useRef(false);
  const resize_tick = useResizeTick("pinned" in placement);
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
  return position;
}

/** The cursor on an item that can take it, scrolled into view. */
function useMenuCursor(id: string, items: NormalMenu): [Cursor, (cursor: Cursor) => void] {
  const [raw_cursor, set_cursor] = useState<Cursor>(null);
  // A rebuilt panel may have lost the item the cursor was on.
  const cursor = raw_cursor !== null && is_focusable(items[raw_cursor]) ? raw_cursor : null;
  useEffect(() => {
    if (cursor !== null) document.getElementById(`${id}-${cursor}`)?.scrollIntoView({ block: "nearest" });
  }, [cursor]);
  return [cursor, set_cursor];
}

/** One list of a menu with its header, keys, pointer rules and the submenu opened from it. */
export function MenuSurface(props: MenuSurfaceProps) {
  const { entries, placement, tree, path } = props;
  const [id] = useState(() => `dsm${++surface_counter}`);
  const frame = useRef<HTMLDivElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const typed = useRef<TypeAhead | null>(null);
  const items = entries ?? [];
  const [cursor, set_cursor] = useMenuCursor(id, items);
  const position = useMenuPosition(props, frame, list, set_cursor);
  const submenu = useSubmenu({ id, items, tree, path, frame, list });
  if (props.collapse_ref) props.collapse_ref.current = () => submenu.close();

  const activate = (index: number, tear: boolean) => {
    const item = items[index];
    if (!is_focusable(item)) return;
    set_cursor(index);
    if (item.submenu === undefined) tree.run(item);
    else if (tear) submenu.tear_off(index);
    else submenu.open_now(index);
  };

  const on_enter = (index: number) => {
    set_cursor(is_focusable(items[index]) ? index : null);
    submenu.pointer_on(index);
  };

  const on_key = (event: KeyboardEvent) => {
    if (event.target !== list.current) return;
    const target = { items, cursor, tree, typed, set_cursor, activate, open_submenu: submenu.open_now, leave: props.leave };
    if (!menu_key(event, target)) return;
    event.preventDefault();
    event.stopPropagation();
  };

  const style = position ? { left: `${position.x}px`, top: `${position.y}px` } : { left: "-10000px", top: "-10000px" };
  return (
    <div
      ref={frame}
      class={clsx(MENU_CLASS, "pinned" in placement && "pinned")}
      style={style}
      onContextMenu={(event) => event.preventDefault()}
      onPointerEnter={props.on_pointer_enter}
    >
      {props.header ? <MenuHeader title={props.title} actions={{ ...props.header, position: position ?? { x: 0, y: 0 } }} /> : null}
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
          <MenuRows id={id} items={entries} cursor={cursor} expanded={submenu.open?.index ?? null} can_tear_off={props.header !== null} on_enter={on_enter} activate={activate} />
        </div>
      )}
      <OpenedSubmenu submenu={submenu} items={items} tree={tree} path={path} set_cursor={set_cursor} />
    </div>
  );
}

interface MenuRowsProps {
  id: string;
  items: NormalMenu;
  cursor: Cursor;
  expanded: number | null;
  can_tear_off: boolean;
  on_enter: (index: number) => void;
  activate: (index: number, tear: boolean) => void;
}

function MenuRows({ id, items, cursor, expanded, can_tear_off, on_enter, activate }: MenuRowsProps) {
  return (
    <>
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
            expanded={expanded === index}
            can_tear_off={can_tear_off}
            on_enter={on_enter}
            on_activate={(at, event) => activate(at, event.ctrlKey || event.metaKey || event.button === 1)}
          />
        ),
      )}
    </>
  );
}

interface OpenedSubmenuProps {
  submenu: Submenu;
  items: NormalMenu;
  tree: MenuTree;
  path: readonly string[];
  set_cursor: (cursor: Cursor) => void;
}

/** The submenu open beside its row; pinning it tears it off as a panel of its own. */
function OpenedSubmenu({ submenu, items, tree, path, set_cursor }: OpenedSubmenuProps) {
  const open: OpenSubmenu | null = submenu.open;
  const item = open === null ? undefined : items[open.index];
  if (open === null || !is_item(item) || !item.submenu) return null;
  const opened: NormalItem = item;
  return (
    <MenuSurface
      key={`${open.index}:${opened.label}`}
      entries={opened.submenu ?? null}
      placement={{ beside: open.row }}
      title={opened.label}
      tree={tree}
      path={[...path, opened.label]}
      header={{
        pinned: false,
        toggle_pin: (at) => {
          tree.collapse();
          tree.host.tear_off({
            source: tree.source,
            path: [...path, opened.label],
            entries: opened.submenu ?? [],
            opener: tree.opener,
            at,
            close_transient: true,
          });
        },
      }}
      take_focus
      cursor_first
      leave={() => submenu.close(true)}
      on_pointer_enter={() => {
        submenu.keep();
        set_cursor(open.index);
      }}
    />
  );
}
