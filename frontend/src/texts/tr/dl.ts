import type { NamespaceTexts } from "../namespace_texts";

export default {
  resolve: "İndirme aranıyor",
  download: "İndiriliyor",
  verify: "Doğrulanıyor",
  unpack: "Açılıyor",
  install: "Kuruluyor",
  done: "Bitti",
  error: "Başarısız",
  cancelled: "İptal edildi",
} satisfies NamespaceTexts;
