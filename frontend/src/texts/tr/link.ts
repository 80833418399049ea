import type { NamespaceTexts } from "../dictionaries";

export default {
  openFailed: "Sayfa açılamadı",
} satisfies NamespaceTexts;
