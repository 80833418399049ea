// The settings screen's sections in the order they are shown; each one's element id is "set-" and its id.
import type { IconName } from "../../ui/icon_names";

export const SETTINGS_SECTIONS = [
  { id: "studios", icon: "building", title: "set.studios" },
  { id: "pairing", icon: "link", title: "set.pairing" },
  { id: "refresh", icon: "refresh", title: "set.refresh" },
  { id: "cache", icon: "database", title: "set.cache" },
  { id: "appearance", icon: "sun", title: "settings.appearance" },
  { id: "notifications", icon: "bell", title: "set.notifications" },
  { id: "dependencies", icon: "package", title: "nav.dependencies" },
  { id: "cli", icon: "terminal", title: "set.cli" },
  { id: "privacy", icon: "shield", title: "set.privacy" },
  { id: "shortcuts", icon: "keyboard", title: "settings.shortcuts" },
  { id: "updates", icon: "download", title: "set.updates" },
  { id: "reset", icon: "rotate", title: "set.reset" },
] as const satisfies readonly { id: string; icon: IconName; title: string }[];

export type SectionId = (typeof SETTINGS_SECTIONS)[number]["id"];

export const FIRST_SECTION: SectionId = "studios";

export const section_element_id = (id: SectionId) => `set-${id}`;

export function is_section_id(text: string | null | undefined): text is SectionId {
  return SETTINGS_SECTIONS.some((section) => section.id === text);
}
