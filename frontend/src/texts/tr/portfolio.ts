import type { NamespaceTexts } from "../dictionaries";

export default {
  noVersion: "Henüz sürüm yok",
} satisfies NamespaceTexts;
