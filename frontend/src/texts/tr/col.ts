import type { NamespaceTexts } from "../namespace_texts";

export default {
  app: "Uygulama",
  next: "Sıradaki sürüm",
  catalog: "Katalog",
  crash: "Çökme oranı",
  config: "Yapılandırma",
  actions: "İşlemler",
  reports: "Raporlar",
  users: "Kullanıcılar",
  version: "Sürüm",
  build: "Derleme",
  versionCode: "Sürüm kodu",
  track: "Kanal",
  item: "Öğe",
  priceGap: "Fiyat farkı",
  region: "Bölge",
  diff: "Fark",
  store: "Mağaza",
  date: "Tarih",
  language: "Dil",
} satisfies NamespaceTexts;
