import type { NamespaceTexts } from "../namespace_texts";

export default {
  loading: "Loading",
  unknown: "Unknown",
  cancel: "Cancel",
  close: "Close",
  save: "Save",
  yes: "Yes",
  no: "No",
  exitNoMessage: "The command stopped without an error message (exit {code}); the log has the details",
  cachedFrom: "Last read {when} (saved copy)",
  readWhen: "Read {when}",
  readFailedKeep: "The last read failed, so this shows the previous one: {error}",
} satisfies NamespaceTexts;
