import type { NamespaceTexts } from "../namespace_texts";

export default {
  dryRunning: "Dry run first: nothing changes yet",
  dryFailed: "The dry run failed, nothing was written",
  notApplied: "Not applied",
  notAppliedDetail: "You chose Cancel in the dialog: nothing changed.",
  declined: "Waiting for your decision",
  failed: "Not applied",
  unknown: "Outcome unknown",
  unknownDetail: "{error}. The change may already be made: the state is read again.",
} satisfies NamespaceTexts;
