import type { NamespaceTexts } from "../namespace_texts";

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
  none: "Not on this store",
  phased: "Phased",
  paused: "Paused",
  pageUnknown: "Couldn't check the store page",
  pageStale: "couldn't check the store page, as of {when}",
  reviewManaged: "In review / ready to publish (managed publishing)",
  reviewLive: "Not live yet (live: {version}): in review or blocked before review",
  playPending: "Not live yet: in review or blocked before review",
  releasedUnknown: "Released; the store page is not checked yet",
} satisfies NamespaceTexts;
