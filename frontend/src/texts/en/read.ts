import type { NamespaceTexts } from "../dictionaries";

export default {
  busyShared: "Already reading: this joins the read in progress",
} satisfies NamespaceTexts;
