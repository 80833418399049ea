// Which sections and tabs an app's screen has. The app screen, the shell's digit keys and the app
// context menu all ask here, so that they never disagree about what an app offers.
import type { IconName } from "../ui/icon_names";

export type SectionId = "release" | "store" | "revenue" | "players" | "health";

export type TabId =
  | "releases"
  | "testflight"
  | "listings"
  | "art"
  | "appinfo"
  | "catalog"
  | "prices"
  | "reviews"
  | "games"
  | "health"
  | "growth"
  | "checks"
  | "tools";

export interface SectionInfo {
  id: SectionId;
  tabs: readonly TabId[];
  icon: IconName;
}

export const SECTIONS: readonly SectionInfo[] = [
  { id: "release", tabs: ["releases", "testflight"], icon: "rocket" },
  { id: "store", tabs: ["listings", "art", "appinfo"], icon: "image" },
  { id: "revenue", tabs: ["catalog", "prices"], icon: "coins" },
  { id: "players", tabs: ["reviews", "games"], icon: "users" },
  { id: "health", tabs: ["health", "growth", "checks", "tools"], icon: "activity" },
];

export const TAB_ICONS: Readonly<Record<TabId, IconName>> = {
  releases: "rocket",
  testflight: "plane",
  listings: "text",
  art: "grid",
  appinfo: "clipboard",
  catalog: "tag",
  prices: "coins",
  reviews: "message",
  games: "sparkle",
  health: "activity",
  growth: "chart",
  checks: "shield",
  tools: "sliders",
};

const FOLDER_TABS: readonly TabId[] = SECTIONS.flatMap((section) => section.tabs);
// Without a folder there is nothing local to check, sell or declare: only what the stores show.
const STORE_ONLY_TABS: readonly TabId[] = ["releases", "testflight", "listings", "art", "reviews", "health", "growth"];

/** Game services only make sense for a game with its folder (the folder holds their setup). */
export function available_tabs(has_folder: boolean, games: boolean): TabId[] {
  if (!has_folder) return [...STORE_ONLY_TABS];
  return FOLDER_TABS.filter((tab) => tab !== "games" || games);
}

export function section_tabs(section: SectionId, has_folder: boolean, games: boolean): TabId[] {
  const available = new Set(available_tabs(has_folder, games));
  return (SECTIONS.find((entry) => entry.id === section)?.tabs ?? []).filter((tab) => available.has(tab));
}

export function available_sections(has_folder: boolean, games: boolean): SectionInfo[] {
  return SECTIONS.filter((section) => section_tabs(section.id, has_folder, games).length > 0);
}


const SECTION_IDS: ReadonlySet<string> = new Set(SECTIONS.map((section) => section.id));
const TAB_IDS: ReadonlySet<string> = new Set(FOLDER_TABS);

const is_section = (text: string): text is SectionId => SECTION_IDS.has(text);
const is_tab = (text: string): text is TabId => TAB_IDS.has(text);

export function section_of_tab(tab: TabId): SectionId {
  return SECTIONS.find((section) => section.tabs.includes(tab))?.id ?? "release";
}

/**
 * A tab named by a link or a route: a tab id, a section id (its first tab) or "section/tab"; what
 * names no tab of ours opens the releases.
 */
export function parse_tab_text(text: string): TabId {
  const [head = "", tail, ...rest] = text.split("/");
  if (tail !== undefined) {
    if (rest.length > 0 || !is_section(head) || !is_tab(tail)) return "releases";
    return SECTIONS.find((section) => section.id === head)?.tabs.includes(tail) ? tail : "releases";
  }
  if (is_tab(head)) return head;
  if (is_section(head)) return SECTIONS.find((section) => section.id === head)?.tabs[0] ?? "releases";
  return "releases";
}
