// The app context menu of each app of a long list (portfolio cards, side bar rows).
import { useRef } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import type { AppRecord } from "../lib/app_record";
import { useNav } from "../shell/nav_context";
import { app_menu } from "./app_menu";
import { useShowIgnored } from "./show_ignored";
import { useContextMenu, type ContextMenuProps } from "./use_context_menu";

/**
 * Registers the app's menu for this render: call it in the list's render for every app it lists, as
 * the menu host drops the builders a render does not register (and their pinned panels with them).
 * An app's props keep their identity across renders, as they name the same builder each time, so a
 * memoised row is not drawn again for a handler that only looks new.
 */
export function useAppMenus(): (app: AppRecord) => ContextMenuProps {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const kept = useRef(new Map<string, ContextMenuProps>());
  return (app) => {
    const props = attach(() => app_menu(app, data, nav, { showIgnored, setShowIgnored }), `app:${app.key}`);
    const before = kept.current.get(app.key);
    if (before) return before;
    kept.current.set(app.key, props);
    return props;
  };
}
