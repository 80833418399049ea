import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Bu mağazada yok",
} satisfies NamespaceTexts;
