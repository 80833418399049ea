import type { NamespaceTexts } from "../namespace_texts";

export default {
  portfolio: "Portfolio",
  studios: "Studios",
  accounts: "Studios & accounts",
  ignored: "Ignored",
  appsLabel: "Apps",
  workspace: "Workspace",
  apps: "App folders",
  dependencies: "Dependencies",
  settings: "Settings",
  noApps: "No apps yet",
  sections: "Apps and workspace",
} satisfies NamespaceTexts;
