import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "App",
  next: "Next version",
  catalog: "Catalog",
  crash: "Crash rate",
  config: "Config",
  actions: "Actions",
  reports: "Reports",
  users: "Users",
  version: "Version",
  build: "Build",
  versionCode: "Version code",
  track: "Track",
} satisfies NamespaceTexts;
