import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Not on this store",
  notSetUp: "not set up",
} satisfies NamespaceTexts;
