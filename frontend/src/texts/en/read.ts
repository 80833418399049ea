import type { NamespaceTexts } from "../namespace_texts";

export default {
  busyShared: "Already reading: this joins the read in progress",
  ago: "read {when}",
  couldNotRefresh: "couldn't refresh: {reason}",
  refresh: "Refresh",
  waiting: "Reading…",
  justNow: "read just now",
  paused: "store limit: waits until {time}",
} satisfies NamespaceTexts;
