import type { NamespaceTexts } from "../dictionaries";

export default {
  missing: "Folder missing",
  rejected: "Rejected · {what}",
  halted: "Halted · {what}",
  blockers: "{count} blockers",
  blockers_one: "{count} blocker",
  rollout: "Rollout {share} · {what}",
  review: "In review · {what}",
  approved: "Approved · {what}",
  draft: "Draft · {what}",
  live: "Live · {version}",
  liveWarn: "Live · {version} · {count} warnings",
  liveWarn_one: "Live · {version} · {count} warning",
  warnings: "{count} warnings",
  warnings_one: "{count} warning",
  notOnStore: "No store version yet",
  storeOnly: "Store only · not read yet",
  notRead: "Not read yet",
} satisfies NamespaceTexts;
