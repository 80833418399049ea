import type { NamespaceTexts } from "../namespace_texts";

export default {
  progress: "Okunuyor: {done} / {total}",
  upToDate: "Her şey okundu",
  off: "Otomatik okuma kapalı",
  backoffShort: "Mağaza yavaşlattı",
  backoff: "Mağaza yavaşlamamızı istedi: bekleniyor",
  appleQuotaShort: "App Store saatte {left} / {limit}",
  appleQuota: "App Store sınırı: bu saat {limit} isteğin {left} tanesi kaldı",
  failed: "{count} okuma başarısız oldu",
  failed_one: "1 okuma başarısız oldu",
  failedTitle: "Başarısız okumalar:",
} satisfies NamespaceTexts;
