import type { NamespaceTexts } from "../namespace_texts";

export default {
  refreshAll: "Tümünü yenile",
  refreshAllHint: "Her uygulamanın her şeyini şimdi yeniden oku (salt okunur, mağazaların sınırları içinde)",
  importApps: "Uygulamaları içe aktar",
  importAppsHint: "Salt okunur: her mağaza hesabının görebildiği tüm uygulamalar, App Store Connect ve Google Play'den",
  readStores: "Mağazaları oku",
  addFolder: "Uygulama klasörü ekle",
  addAccount: "Mağaza hesabı ekle",
  welcome: "Karşılama rehberini aç",
  reading: "Okunuyor",
  checkConfigs: "Yapılandırmaları denetle",
  toggleTheme: "Açık / koyu temaya geç",
  toggleDensity: "Sıkı / rahat tablolar",
} satisfies NamespaceTexts;
