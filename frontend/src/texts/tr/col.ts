import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "Uygulama",
  next: "Sıradaki sürüm",
  catalog: "Katalog",
  crash: "Çökme oranı",
  config: "Yapılandırma",
  actions: "İşlemler",
  item: "Öğe",
  priceGap: "Fiyat farkı",
  region: "Bölge",
  diff: "Fark",
  store: "Mağaza",
} satisfies NamespaceTexts;
