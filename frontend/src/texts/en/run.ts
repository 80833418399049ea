import type { NamespaceTexts } from "../namespace_texts";

export default {
  running: "Running",
  done: "Done",
  failed: "Failed",
  applied: "Applied after your confirmation",
  cancelled: "Cancelled in the dialog: nothing was written",
  dryFailed: "The dry run failed: nothing was written",
} satisfies NamespaceTexts;
