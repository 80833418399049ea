import type { NamespaceTexts } from "../namespace_texts";

export default {
  title: "Kaydedilmemiş değişiklikler silinsin mi?",
  detail: "Kaydetmediğiniz değişiklikler devam ederseniz kaybolur. Korumak için Vazgeç'i seçin.",
  detailIn: "{apps} içinde kaydetmediğiniz değişiklikler devam ederseniz kaybolur. Korumak için Vazgeç'i seçin.",
  discard: "Sil",
  stay: "Vazgeç",
} satisfies NamespaceTexts;
