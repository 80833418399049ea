import type { NamespaceTexts } from "../namespace_texts";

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
  item: "Item",
  priceGap: "Price gap",
  region: "Region",
  diff: "Difference",
  store: "Store",
  date: "Date",
  language: "Language",
} satisfies NamespaceTexts;
