import type { NamespaceTexts } from "../namespace_texts";

export default {
  storeError: "{store} could not be read: {error}",
  rejected: "{store} {version} was rejected",
  halted: "{store} {version}: rollout halted",
  catalog: "{count} catalog items differ between the stores",
  catalog_one: "{count} catalog item differs between the stores",
  crash: "Crash rate near or over the Google Play threshold",
  anr: "ANR rate near or over the Google Play threshold",
} satisfies NamespaceTexts;
