// What the menu host offers the components below it.
import { createContext } from "preact";
import type { NormalMenu } from "./menu_entry";
import type { Point } from "./menu_placement";
import type { MenuBuilderRegistry } from "./menu_registry";

export interface OpenRequest extends Point {
  entries: NormalMenu;
  /** Gets the focus back when the menu closes, while it is still in the document. */
  opener: HTMLElement | null;
  keyboard: boolean;
  source: string | null;
  /** The menu's accessible name while it has no title of its own: a button's menu takes the button's. */
  label?: string;
}

export interface TearOffRequest {
  source: string | null;
  path: readonly string[];
  entries: NormalMenu;
  opener: HTMLElement | null;
  at: Point;
  /** The pin button leaves the transient menus; a click on the row keeps them open. */
  close_transient: boolean;
}

export interface MenuHostApi {
  registry: MenuBuilderRegistry;
  open(request: OpenRequest): void;
  close_transient(refocus: boolean): void;
  pin(uid: string, at: Point): void;
  tear_off(request: TearOffRequest): void;
  unpin(uid: string): void;
  move(uid: string, to: Point): void;
  close_pinned(uid: string): void;
}

export const MenuHostContext = createContext<MenuHostApi | null>(null);

/** The builder keys of the open transient menus: a menu button is expanded while its own menu shows. */
export const OpenMenuSourcesContext = createContext<ReadonlySet<string>>(new Set());
