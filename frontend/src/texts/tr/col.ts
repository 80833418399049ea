import type { NamespaceTexts } from "../dictionaries";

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
} satisfies NamespaceTexts;
