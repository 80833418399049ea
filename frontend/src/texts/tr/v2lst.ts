import type { NamespaceTexts } from "../namespace_texts";

export default {
  preview: "Mağaza önizlemesi",
  noSub: "Henüz alt başlık yok",
  noDesc: "Henüz açıklama yok",
  more: "devamı",
  ready: "Hazır",
  toFix: "{count} düzeltilecek",
  issues: "{count} sorun",
  issues_one: "1 sorun",
} satisfies NamespaceTexts;
