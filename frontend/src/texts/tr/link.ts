import type { NamespaceTexts } from "../dictionaries";

export default {
  open: "Aç",
  openFailed: "Sayfa açılamadı",
} satisfies NamespaceTexts;
