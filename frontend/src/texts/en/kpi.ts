import type { NamespaceTexts } from "../namespace_texts";

export default {
  apps: "Apps",
  appsSub: "iOS {ios} · Android {android}",
  appsSubStore: "{store} store only",
  live: "Live versions",
  liveSub: "across {count} store listings",
  rolling: "Rolling out",
  more: "+{count} more",
  review: "In review",
  attention: "Needs attention",
  attentionUnit: "items",
  attentionUnit_one: "item",
  blockers: "{count} blockers",
  blockers_one: "{count} blocker",
  noBlockers: "No blockers",
  notRead: "Read the stores to see this",
  allHidden: "The search hides every app",
  attentionNotRead: "Not read: the apps could not be checked",
  none: "None",
} satisfies NamespaceTexts;
