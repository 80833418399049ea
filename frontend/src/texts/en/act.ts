import type { NamespaceTexts } from "../dictionaries";

export default {
  playListingDone: "Play listing updated",
} satisfies NamespaceTexts;
