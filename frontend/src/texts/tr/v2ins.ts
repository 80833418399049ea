import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Açılış süresi",
  hStartupSub: "App Store tanılamaları · sürüm {version}",
  aiSheet: "Mağaza bilgileri",
  aiOpen: "Açık sorular",
  aiNone: "Yok",
} satisfies NamespaceTexts;
