import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "App",
  next: "Next version",
  catalog: "Catalog",
  crash: "Crash rate",
  config: "Config",
  actions: "Actions",
  build: "Build",
} satisfies NamespaceTexts;
