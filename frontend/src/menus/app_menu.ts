// The one context menu of an app, wherever the app is shown: open it, open it elsewhere, copy its
// ids, read it again, ignore it or one of its sides, unpair it, and show or hide ignored apps.
import type { Store } from "../host/host_records";
import { hostApi } from "../host/host_api";
import { error_text } from "../host/error_text";
import type { AppRecord } from "../lib/app_record";
import { available_sections, section_tabs, TAB_ICONS, type TabId } from "../lib/app_tabs";
import { is_game } from "../lib/game_app";
import { STORES } from "../lib/ignore_rules";
import { ignore_side, set_ignored, unpair_apps } from "../lib/override_edits";
import { page_text } from "../texts/page_text";
import { store_name } from "../ui/store_name";
import { CONSOLE_NAMES, copy_with_toast, open_console, type AppMenuData } from "./app_actions";
import { SEPARATOR, type MenuItem, type MenuList } from "./menu_entry";

export type AppMenuRoute = { screen: "portfolio" } | { screen: "app"; appId: string; tab: TabId };

export interface AppMenuNavigation {
  /** The route shown now; only whether it is this app's screen matters here. */
  route: { screen: string; appId?: string };
  go(route: AppMenuRoute): void;
}

export interface ShowIgnoredFlag {
  showIgnored: boolean;
  setShowIgnored(on: boolean): void;
}

interface MenuContext {
  app: AppRecord;
  data: AppMenuData;
  nav: AppMenuNavigation;
}

const open_tab = ({ app, nav }: MenuContext, tab: TabId) => nav.go({ screen: "app", appId: app.key, tab });

/** One entry per section, numbered; a section with a single tab opens it without a submenu. */
function open_tab_item(context: MenuContext): MenuItem {
  const { app, data } = context;
  const has_folder = app.project !== null;
  const games = is_game(data.statusFor(app)?.summary);
  return {
    label: page_text("cm.openTab"),
    icon: "layers",
    submenu: available_sections(has_folder, games).map((section, index): MenuItem => {
      const tabs = section_tabs(section.id, has_folder, games);
      const entry = { label: page_text(`sec.${section.id}`), icon: section.icon, shortcut: String(index + 1) };
      const [only] = tabs;
      if (tabs.length === 1 && only) return { ...entry, onSelect: () => open_tab(context, only) };
      return {
        ...entry,
        submenu: tabs.map((tab) => ({ label: page_text(`tab.${tab}`), icon: TAB_ICONS[tab], onSelect: () => open_tab(context, tab) })),
      };
    }),
  };
}

function console_item({ app, data }: MenuContext): MenuItem | null {
  const stores = STORES.filter((store) => app[store] !== null);
  if (stores.length === 0) return null;
  return {
    label: page_text("cm.openConsole"),
    icon: "external",
    submenu: stores.map((store) => ({ label: CONSOLE_NAMES[store], onSelect: () => open_console(data, app, store) })),
  };
}

function open_folder_item({ app, data }: MenuContext): MenuItem | null {
  const { project } = app;
  if (!project || project.missing) return null;
  return {
    label: page_text("cm.openFolder"),
    icon: "folder",
    onSelect: () => {
      hostApi.reveal(project.id, "", false).catch((failure: unknown) => {
        data.toast({ kind: "bad", title: page_text("cm.folderFailed"), detail: error_text(failure) });
      });
    },
  };
}

function copy_item({ app, data }: MenuContext): MenuItem {
  const copy = (text: string) => () => void copy_with_toast(data, text);
  const { ios, android, project } = app;
  return {
    label: page_text("cm.copy"),
    icon: "copy",
    submenu: [
      { label: page_text("cm.copyName"), onSelect: copy(app.name) },
      ios && { label: page_text("cm.copyBundleId"), shortcut: ios.app.bundleId, onSelect: copy(ios.app.bundleId) },
      android && { label: page_text("cm.copyPackage"), shortcut: android.app.id, onSelect: copy(android.app.id) },
      ios && { label: page_text("cm.copyAscId"), onSelect: copy(ios.app.id) },
      project && { label: page_text("cm.copyPath"), onSelect: copy(project.path) },
    ],
  };
}

function read_again_item({ app, data }: MenuContext): MenuItem {
  return {
    label: page_text("cm.refreshReads"),
    icon: "refresh",
    disabled: app.ignored ? page_text("cm.ignoredNoReads") : false,
    onSelect: () => {
      data.invalidate(app.target);
      data.toast({ kind: "info", title: page_text("cm.refreshing", { name: app.name }) });
    },
  };
}

/** A side counts when the app has that store's app, or had it before the side was ignored. */
function sides_of(app: AppRecord): Store[] {
  return STORES.filter((store) => app[store] !== null || app.ignoredStores.includes(store));
}

function ignore_item(context: MenuContext): MenuItem {
  const { app, data, nav } = context;
  if (app.ignored) {
    return {
      label: page_text("app.unignore"),
      icon: "eye",
      onSelect: () => void data.updateOverrides((overrides) => set_ignored(overrides, app.ignoreKeys, false)),
    };
  }
  const sides = sides_of(app);
  const side_items = sides.map((store): MenuItem => {
    const ignored = app.ignoredStores.includes(store);
    return {
      label: page_text(ignored ? "app.unignoreSide" : "app.ignoreSide", { store: store_name(store) }),
      icon: ignored ? "eye" : "eyeOff",
      onSelect: () => void data.updateOverrides((overrides) => ignore_side(overrides, app, store, !ignored)),
    };
  });
  return {
    label: page_text("cm.ignore"),
    icon: "eyeOff",
    submenu: [
      {
        label: page_text("app.ignore"),
        icon: "eyeOff",
        danger: true,
        onSelect: () => {
          void data.updateOverrides((overrides) => set_ignored(overrides, app.ignoreKeys, true));
          // Its own screen would only show an app that is gone from the lists.
          if (nav.route.screen === "app" && nav.route.appId === app.key) nav.go({ screen: "portfolio" });
        },
      },
      ...(sides.length === 2 ? [SEPARATOR, ...side_items] as const : []),
    ],
  };
}

function unpair_item({ app, data, nav }: MenuContext): MenuItem | null {
  const { ios, android } = app;
  if (app.project || !ios || !android) return null;
  return {
    label: page_text("app.unpair"),
    icon: "unlink",
    onSelect: () => {
      void data.updateOverrides((overrides) => unpair_apps(overrides, ios.key, android.key));
      nav.go({ screen: "portfolio" });
    },
  };
}

export function app_menu(app: AppRecord, data: AppMenuData, nav: AppMenuNavigation, flag: ShowIgnoredFlag): MenuList {
  const context: MenuContext = { app, data, nav };
  return [
    { label: page_text("cm.open"), icon: "arrowRight", onSelect: () => open_tab(context, "releases") },
    open_tab_item(context),
    SEPARATOR,
    console_item(context),
    open_folder_item(context),
    copy_item(context),
    SEPARATOR,
    read_again_item(context),
    SEPARATOR,
    ignore_item(context),
    unpair_item(context),
    {
      label: page_text("cm.showIgnored"),
      checked: flag.showIgnored,
      onSelect: () => flag.setShowIgnored(!flag.showIgnored),
    },
  ];
}
