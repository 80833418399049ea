import type { NamespaceTexts } from "../namespace_texts";

export default {
  refreshAll: "Refresh all",
  refreshAllHint: "Read everything of every app again now (read-only, inside the stores' limits)",
  importApps: "Import apps",
  importAppsHint: "Read-only: every app each store account can see, from App Store Connect and Google Play",
  readStores: "Read the stores",
  addFolder: "Add app folder",
  addAccount: "Add a store account",
  welcome: "Open the welcome guide",
  reading: "Reading",
  checkConfigs: "Check configs",
  toggleTheme: "Switch light / dark",
  toggleDensity: "Compact / comfortable tables",
} satisfies NamespaceTexts;
