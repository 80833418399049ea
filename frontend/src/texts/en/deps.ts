import type { NamespaceTexts } from "../dictionaries";

export default {
  download: "Download",
  getIt: "Get it",
  appCopy: "App copy",
  installed: "Installed",
  downloading: "Downloading {tool}",
  installedToast: "{tool} installed",
  failed: "Download failed",
} satisfies NamespaceTexts;
