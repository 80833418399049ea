import type { NamespaceTexts } from "../dictionaries";

export default {
  resolve: "İndirme aranıyor",
  download: "İndiriliyor",
  verify: "Doğrulanıyor",
  unpack: "Açılıyor",
  install: "Kuruluyor",
} satisfies NamespaceTexts;
