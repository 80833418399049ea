import type { NamespaceTexts } from "../namespace_texts";

export default {
  readingStores: "Mağazalar okunuyor",
  readingStoresDetail: "App Store Connect ve Google Play, salt okunur",
  readDone: "Mağazalar okundu",
  readDoneDetail: "{count} uygulama güncel",
  readDoneDetail_one: "{count} uygulama güncel",
  readDonePartial: "Mağazalar okundu, eksiklerle",
  readDonePartialDetail: "{count} uygulama bir mağazada okunamadı; durumları bilinmiyor olarak görünüyor",
  readDonePartialDetail_one: "{count} uygulama bir mağazada okunamadı; durumu bilinmiyor olarak görünüyor",
  readFailed: "Mağazalar okunamadı",
  cancelled: "İptal edildi",
  importing: "Uygulamalar içe aktarılıyor",
  importingDetail: "Her hesabın görebildiği tüm uygulamalar (salt okunur)",
  importDone: "Hesaplarınızda {count} uygulama",
  importDone_one: "Hesaplarınızda {count} uygulama",
  importDoneDetail: "{count} hesaptan",
  importDoneDetail_one: "{count} hesaptan",
  importPartial: "{count} hesap okunamadı",
  importPartial_one: "{count} hesap okunamadı",
  saveFailed: "Kaydedilmedi",
  log: "Günlük ({count} satır)",
} satisfies NamespaceTexts;
