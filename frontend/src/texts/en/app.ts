import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Not on this store",
} satisfies NamespaceTexts;
