import type { NamespaceTexts } from "../namespace_texts";

export default {
  storeOnly: "Store only",
  storeOnlyHint: "On a store account, no local project (no app folder on this machine): store data only (read-only)",
} satisfies NamespaceTexts;
