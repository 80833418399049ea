// What a card or a row does for its app: open one of the app's tabs, and the app context menu.
import { useDataValue } from "../../data/data_provider";
import type { AppRecord } from "../../lib/app_record";
import { app_menu } from "../../menus/app_menu";
import { useShowIgnored } from "../../menus/show_ignored";
import { useContextMenu, type ContextMenuProps } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";

export interface AppActions {
  open(app: AppRecord, tab: string): void;
  menu(app: AppRecord): ContextMenuProps;
}

/** One set of hooks per layout, not per app: a portfolio can hold hundreds of apps. */
export function useAppActions(): AppActions {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  return {
    open: (app, tab) => nav.go({ screen: "app", appId: app.key, tab }),
    menu: (app) => attach(() => app_menu(app, data, nav, { showIgnored, setShowIgnored }), `app:${app.key}`),
  };
}
