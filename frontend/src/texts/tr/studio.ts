import type { NamespaceTexts } from "../dictionaries";

export default {
  none: "Stüdyo yok",
} satisfies NamespaceTexts;
