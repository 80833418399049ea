import type { NamespaceTexts } from "../dictionaries";

export default {
  portfolio: "Portfolio",
  appsLabel: "Apps",
  workspace: "Workspace",
  apps: "App folders",
  accounts: "Studios & accounts",
  ignored: "Ignored",
  dependencies: "Dependencies",
  settings: "Settings",
  noApps: "No apps yet",
  notBuilt: "Not built yet",
} satisfies NamespaceTexts;
