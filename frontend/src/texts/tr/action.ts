import type { NamespaceTexts } from "../dictionaries";

export default {
  refreshAll: "Tümünü yenile",
  refreshAllHint: "Her uygulamanın her şeyini şimdi yeniden oku (salt okunur, mağazaların sınırları içinde)",
  importApps: "Uygulamaları içe aktar",
  importAppsHint: "Salt okunur: her mağaza hesabının görebildiği tüm uygulamalar, App Store Connect ve Google Play'den",
  addFolder: "Uygulama klasörü ekle",
} satisfies NamespaceTexts;
