import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "Uygulama",
  next: "Sıradaki sürüm",
  catalog: "Katalog",
  crash: "Çökme oranı",
  config: "Yapılandırma",
  actions: "İşlemler",
  build: "Derleme",
} satisfies NamespaceTexts;
