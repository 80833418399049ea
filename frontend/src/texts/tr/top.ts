import type { NamespaceTexts } from "../namespace_texts";

export default {
  storesRead: "Mağazalar okundu: {when}",
  storesNotRead: "Mağazalar okunmadı",
} satisfies NamespaceTexts;
