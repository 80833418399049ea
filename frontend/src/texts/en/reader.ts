import type { NamespaceTexts } from "../namespace_texts";

export default {
  progress: "Reading {done} of {total}",
  upToDate: "Everything read",
  off: "Auto-read is off",
  backoffShort: "Slowed down by the store",
  backoff: "The store asked to slow down: waiting",
  appleQuotaShort: "App Store {left} / {limit} per hour",
  appleQuota: "App Store limit {left}/{limit} left this hour",
  failed: "{count} reads failed",
  failed_one: "1 read failed",
  failedTitle: "Reads that failed:",
} satisfies NamespaceTexts;
