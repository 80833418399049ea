import type { NamespaceTexts } from "../namespace_texts";

export default {
  workspace: "Çalışma alanı",
  depsFound: "Bulunan araçlar",
  depsNeeds: "Dikkat gerektiren",
  depsInApp: "Uygulama verisinde",
  depsInAppSub: "Bu uygulamanın indirdikleri",
  needs: "{version} gerekli",
  studios: "Stüdyolar",
  accounts: "Mağaza hesapları",
  perStore: "{play} Google Play · {apple} App Store",
  keysWork: "Çalışan anahtarlar",
  keysFailing: "Sorunlu anahtarlar",
  keysUntested: "{count} henüz denenmedi",
  stepOf: "Adım {n} / {total}",
  progress: "Kurulum ilerlemesi",
} satisfies NamespaceTexts;
