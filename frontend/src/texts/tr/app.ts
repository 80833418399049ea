import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Bu mağazada yok",
  notSetUp: "kurulu değil",
} satisfies NamespaceTexts;
