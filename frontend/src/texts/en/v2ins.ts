import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Launch time",
  hStartupSub: "App Store diagnostics · version {version}",
  aiSheet: "Store info",
  aiOpen: "Open questions",
  aiNone: "None",
} satisfies NamespaceTexts;
