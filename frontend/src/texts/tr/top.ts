import type { NamespaceTexts } from "../namespace_texts";

export default {
  storesRead: "Mağazalar: {when}",
  storesNotRead: "Mağazalar okunmadı",
} satisfies NamespaceTexts;
