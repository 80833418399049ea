import type { NamespaceTexts } from "../namespace_texts";

export default {
  readingStores: "Reading the stores",
  readingStoresDetail: "App Store Connect and Google Play, read-only",
  readDone: "Stores read",
  readDoneDetail: "{count} apps up to date",
  readDoneDetail_one: "{count} app up to date",
  readDonePartial: "Stores read, with gaps",
  readDonePartialDetail: "{count} apps could not be read on a store; they show as unknown",
  readDonePartialDetail_one: "{count} app could not be read on a store; it shows as unknown",
  readFailed: "Reading the stores failed",
  cancelled: "Cancelled",
  importing: "Importing apps",
  importingDetail: "Every app each account can see (read-only)",
  importDone: "{count} apps on your accounts",
  importDone_one: "{count} app on your accounts",
  importDoneDetail: "from {count} accounts",
  importDoneDetail_one: "from {count} account",
  importPartial: "{count} accounts could not be read",
  importPartial_one: "{count} account could not be read",
  saveFailed: "Not saved",
  log: "Log ({count} lines)",
} satisfies NamespaceTexts;
