import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { page_text } from "../texts/page_text";
import { MenuSurface } from "./MenuSurface";
import { follow_path, type NormalItem, type NormalMenu } from "./menu_entry";
import type { MenuHostApi } from "./menu_host_context";
import type { MenuBuilderRegistry } from "./menu_registry";
import type { MenuTree } from "./menu_tree";
import type { OpenMenu } from "./open_menus";

export interface MenuMemo {
  entries: NormalMenu;
  opener: HTMLElement | null;
  keyboard: boolean;
  /** Once pinned, a menu shows its builder's live list, also after it is unpinned. */
  live: boolean;
  /** The accessible name of a menu without a title. */
  label: string;
}

/** What a pinned panel with a source shows now: its builder's list at its path, or null when either is gone. */
function useLiveEntries(registry: MenuBuilderRegistry, source: string | null, path: readonly string[]) {
  const [version, set_version] = useState(0);
  useEffect(
    () => (source === null ? undefined : registry.watch(source, () => set_version((count) => count + 1))),
    [registry, source],
  );
  const path_key = path.join("\u001f");
  return useMemo(() => {
    if (source === null) return undefined;
    const built = registry.build(source);
    const list = built === null ? null : follow_path(built, path);
    // A builder that now offers nothing has nothing left to show either.
    return list === null || list.length === 0 ? null : list;
  }, [registry, source, path_key, version]);
}

/** One entry of the host's list: a transient root menu or a pinned panel, with the submenus opened from it. */
export function OpenMenuView({ menu, memo, host }: { menu: OpenMenu; memo: MenuMemo; host: MenuHostApi }) {
  const live = useLiveEntries(host.registry, menu.pinned || memo.live ? menu.source : null, menu.path);
  const entries = live === undefined ? memo.entries : live;
  const collapse = useRef<(() => void) | null>(null);

  const tree: MenuTree = {
    host,
    source: menu.source,
    opener: memo.opener,
    in_panel: menu.pinned,
    collapse: () => collapse.current?.(),
    run: (item: NormalItem) => {
      if (menu.pinned) {
        collapse.current?.();
        host.close_transient(false);
      } else {
        host.close_transient(true);
      }
      setTimeout(() => item.onSelect?.(), 0);
    },
  };

  const title = menu.pinned ? (menu.path.at(-1) ?? page_text("cm.menu")) : "";
  return (
    <MenuSurface
      entries={entries}
      placement={menu.pinned ? { pinned: { x: menu.x, y: menu.y } } : { at: { x: menu.x, y: menu.y } }}
      title={title}
      label={memo.label}
      tree={tree}
      path={menu.path}
      header={{
        pinned: menu.pinned,
        toggle_pin: menu.pinned ? () => host.unpin(menu.uid) : (at) => host.pin(menu.uid, at),
        ...(menu.pinned
          ? { close: () => host.close_pinned(menu.uid), drag_to: (to) => host.move(menu.uid, to) }
          : {}),
      }}
      take_focus={!menu.pinned}
      cursor_first={!menu.pinned && memo.keyboard}
      collapse_ref={collapse}
    />
  );
}
