// What the section tabs and the tab buttons of an app's screen carry besides their names: the
// blockers found in a section and the edits that are not saved yet.
import type { EditArea } from "../data/unsaved_edits";
import { section_of_tab, type SectionId, type TabId } from "../lib/app_tabs";
import type { AttentionItem } from "../lib/attention";

/** The tabs whose editors keep unsaved edits, each under the edit area of its name. */
const EDIT_AREAS: Partial<Record<TabId, EditArea>> = {
  listings: "listings",
  appinfo: "appinfo",
  catalog: "catalog",
  testflight: "testflight",
  art: "art",
};

export function edit_area(tab: TabId): EditArea | null {
  return EDIT_AREAS[tab] ?? null;
}

/** Unsaved edits of one tab; `count` gives the edits of an area. */
export function tab_unsaved(tab: TabId, count: (area: EditArea) => number): number {
  const area = edit_area(tab);
  return area === null ? 0 : count(area);
}

/** Unsaved edits over the given tabs of a section (the ones the app has). */
export function section_unsaved(tabs: readonly TabId[], count: (area: EditArea) => number): number {
  return tabs.reduce((sum, tab) => sum + tab_unsaved(tab, count), 0);
}

/** Only blockers count: a section tab that lit up for every warning would soon be ignored. */
export function section_blockers(section: SectionId, attention: readonly AttentionItem[]): number {
  return attention.filter((item) => item.tone === "bad" && section_of_tab(item.tab) === section).length;
}
