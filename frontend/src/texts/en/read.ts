import type { NamespaceTexts } from "../namespace_texts";

export default {
  busyShared: "Already reading: this joins the read in progress",
  ago: "read {when}",
  couldNotRefresh: "couldn't refresh: {reason}",
  refresh: "Refresh",
  waiting: "Reading…",
  justNow: "read just now",
  paused: "store limit: waits until {time}",
  unusable: "The answer holds nothing this view can use, so what it would show is unknown. Read again, or update ferroquill.",
  leftOut: "{count} entries of the answer are not what this view reads and are left out: what it shows may be incomplete.",
  leftOut_one: "1 entry of the answer is not what this view reads and is left out: what it shows may be incomplete.",
} satisfies NamespaceTexts;
