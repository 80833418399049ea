// What the screen area hands every screen it draws. Its own module so that a screen can name its
// props without importing the registry that loads it.
import type { ComponentType } from "preact";
import type { AppRecord } from "../lib/app_record";
import type { TabId } from "../lib/app_tabs";

export interface ScreenProps {
  /** The app of an app route. */
  app: AppRecord | null;
  /** The tab of an app route, one the app has. */
  tab: TabId | null;
  /** The section of a workspace route: the studio to bring into view, the settings section to jump to. */
  section: string | null;
}

export type Screen = ComponentType<ScreenProps>;
