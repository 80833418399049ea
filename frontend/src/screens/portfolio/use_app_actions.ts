// What a card or a row does for its app: open one of the app's tabs, and the app context menu.
import { useRef, useState } from "preact/hooks";
import type { AppRecord } from "../../lib/app_record";
import { useAppMenus } from "../../menus/use_app_menus";
import type { ContextMenuProps } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";
import { useDataValue } from "../../data/data_provider";
import { locate_with_toast } from "../../data/locate_with_toast";

export interface AppActions {
  open(app: AppRecord, tab: string): void;
  /** Asks where a missing folder went. */
  locate(app: AppRecord): void;
  /** Registers the app's menu for this render (see useAppMenus): call it for every app the layout lists. */
  menu(app: AppRecord): ContextMenuProps;
}

/**
 * One set of hooks per layout, not per app: a portfolio can hold hundreds of apps. The actions keep
 * their identity across renders, so a memoised card is not drawn again for them.
 */
export function useAppActions(): AppActions {
  const nav = useNav();
  const data = useDataValue();
  const menu = useAppMenus();
  const latest = useRef<AppActions | null>(null);
  latest.current = {
    open: (app, tab) => nav.go({ screen: "app", appId: app.key, tab }),
    locate: (app) => void (app.project && locate_with_toast(data, app.project)),
    menu,
  };
  const [actions] = useState<AppActions>(() => ({
    open: (app, tab) => (latest.current as AppActions).open(app, tab),
    locate: (app) => (latest.current as AppActions).locate(app),
    menu: (app) => (latest.current as AppActions).menu(app),
  }));
  return actions;
}
