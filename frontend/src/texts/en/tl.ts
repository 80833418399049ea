import type { NamespaceTexts } from "../namespace_texts";

export default {
  next: "Next",
  live: "Live",
  released: "Released",
  current: "Current",
  created: "Created {date}",
  bothVersions: "Play {play} · App Store {ios}",
  notOnStore: "Not on this store",
  unknown: "Unknown",
  unreadable: "Couldn't read {store}: state unknown",
  otherVersion: "{now} · {phase} ({version} not submitted)",
  noVersion: "{version} is not on {store} yet",
  notThisVersion: "Not this version",
  everyone: "Everyone",
  day: "day {day} of 7",
  rolloutAria: "Share of users with this version",
} satisfies NamespaceTexts;
