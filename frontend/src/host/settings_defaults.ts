// The page's copy of the host's default settings: shown until the host's settings arrive.
import type { Settings, StudioColor } from "./host_records";

export const DEFAULT_SETTINGS: Readonly<Settings> = deep_freeze({
  refresh: { autoMinutes: 0, onLaunch: false, parallel: 4, icons: true, autoRead: true, everyMinutes: 15 },
  cache: { keepDays: 30 },
  notify: {
    reviewState: true,
    rejected: true,
    approved: true,
    live: true,
    lowReviews: true,
    crash: true,
    quietHours: { enabled: false, from: "23:00", to: "08:00" },
  },
  channel: "stable",
});

/** The colours a studio may have, in the order the pickers offer them. */
export const STUDIO_COLORS: readonly StudioColor[] = Object.freeze([
  "indigo",
  "violet",
  "rose",
  "amber",
  "emerald",
  "teal",
  "sky",
  "slate",
]);

// Shared by every screen: a screen that changed the copy would change it for all of them.
function deep_freeze<T extends object>(value: T): T {
  for (const member of Object.values(value)) {
    if (typeof member === "object" && member !== null) deep_freeze(member);
  }
  return Object.freeze(value);
}
