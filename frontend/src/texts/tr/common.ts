import type { NamespaceTexts } from "../dictionaries";

export default {
  loading: "Yükleniyor",
  unknown: "Bilinmiyor",
  cancel: "Vazgeç",
  close: "Kapat",
  save: "Kaydet",
  yes: "Evet",
  no: "Hayır",
  exitNoMessage: "Komut hata iletisi vermeden durdu (çıkış kodu {code}); ayrıntılar günlükte",
  cachedFrom: "Son okuma {when} (kayıtlı kopya)",
  readWhen: "Okundu: {when}",
  readFailedKeep: "Son okuma başarısız oldu, bu yüzden bir önceki gösteriliyor: {error}",
} satisfies NamespaceTexts;
