import type { NamespaceTexts } from "../namespace_texts";

export default {
  open: "Aç",
  openFailed: "Sayfa açılamadı",
} satisfies NamespaceTexts;
