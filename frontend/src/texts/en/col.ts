import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "App",
  next: "Next version",
  catalog: "Catalog",
  crash: "Crash rate",
  config: "Config",
  actions: "Actions",
  version: "Version",
  build: "Build",
  versionCode: "Version code",
  track: "Track",
} satisfies NamespaceTexts;
