import type { NamespaceTexts } from "../dictionaries";

export default {
  refreshAll: "Refresh all",
  refreshAllHint: "Read everything of every app again now (read-only, inside the stores' limits)",
  importApps: "Import apps",
  importAppsHint: "Read-only: every app each store account can see, from App Store Connect and Google Play",
  addFolder: "Add app folder",
} satisfies NamespaceTexts;
