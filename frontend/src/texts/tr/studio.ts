import type { NamespaceTexts } from "../dictionaries";

export default {
  none: "Stüdyo yok",
  add: "Stüdyo ekle",
} satisfies NamespaceTexts;
