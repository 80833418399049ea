import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Launch time",
  hStartupSub: "App Store diagnostics · version {version}",
} satisfies NamespaceTexts;
