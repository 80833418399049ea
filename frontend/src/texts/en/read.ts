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
} satisfies NamespaceTexts;
