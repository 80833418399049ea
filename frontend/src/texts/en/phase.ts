import type { NamespaceTexts } from "../dictionaries";

export default {
  live: "Live",
  rollout: "Rollout",
  halted: "Halted",
  released: "Couldn't check the store page",
  approved: "Approved",
  review: "In review",
  sent: "In review",
  rejected: "Rejected",
  testing: "Testing",
  draft: "Draft",
  other: "Other",
} satisfies NamespaceTexts;
