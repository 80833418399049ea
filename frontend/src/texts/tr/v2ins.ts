import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Açılış süresi",
  hStartupSub: "App Store tanılamaları · sürüm {version}",
} satisfies NamespaceTexts;
