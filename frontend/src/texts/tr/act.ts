import type { NamespaceTexts } from "../dictionaries";

export default {
  playListingDone: "Play mağaza kaydı güncellendi",
} satisfies NamespaceTexts;
