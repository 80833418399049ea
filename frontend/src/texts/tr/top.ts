import type { NamespaceTexts } from "../dictionaries";

export default {
  storesRead: "Mağazalar okundu: {when}",
  storesNotRead: "Mağazalar okunmadı",
} satisfies NamespaceTexts;
