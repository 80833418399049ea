// What the section tabs and the tab buttons of an app's screen carry besides their names: the
// blockers found in a section and the edits and replies that are not saved yet.
import type { EditArea } from "../data/unsaved_edits";
import { section_of_tab, type SectionId, type TabId } from "../lib/app_tabs";
import type { AttentionItem } from "../lib/attention";

/** An editor's edit area, or the reviews tab's typed replies. */
export type UnsavedArea = EditArea | "replies";

/** The tabs that keep unsaved changes, the editors each under the edit area of its name. */
const UNSAVED_AREAS: Partial<Record<TabId, UnsavedArea>> = {
  listings: "listings",
  appinfo: "appinfo",
  catalog: "catalog",
  testflight: "testflight",
  art: "art",
  reviews: "replies",
};

/** Unsaved changes of one tab; `count` gives the changes of an area. */
export function tab_unsaved(tab: TabId, count: (area: UnsavedArea) => number): number {
  const area = UNSAVED_AREAS[tab];
  return area === undefined ? 0 : count(area);
}

/** Unsaved changes over the given tabs of a section (the ones the app has). */
export function section_unsaved(tabs: readonly TabId[], count: (area: UnsavedArea) => number): number {
  return tabs.reduce((sum, tab) => sum + tab_unsaved(tab, count), 0);
}

/** Only blockers count: a section tab that lit up for every warning would soon be ignored. */
export function section_blockers(section: SectionId, attention: readonly AttentionItem[]): number {
  return attention.filter((item) => item.tone === "bad" && section_of_tab(item.tab) === section).length;
}
