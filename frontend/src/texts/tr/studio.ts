import type { NamespaceTexts } from "../dictionaries";

export default {
  none: "Stüdyo yok",
  add: "Stüdyo ekle",
  studio: "Stüdyo",
} satisfies NamespaceTexts;
