import type { NamespaceTexts } from "../namespace_texts";

export default {
  loading: "Yükleniyor",
  unknown: "Bilinmiyor",
  cancel: "Vazgeç",
  close: "Kapat",
  save: "Kaydet",
  yes: "Evet",
  no: "Hayır",
  exitNoMessage: "Komut bir hata mesajı vermeden durdu (çıkış kodu {code}); ayrıntılar günlük kaydında",
  cachedFrom: "Son okuma {when} (kayıtlı kopya)",
  readWhen: "{when} okundu",
  readFailedKeep: "Son okuma başarısız oldu; bir önceki okuma gösteriliyor: {error}",
} satisfies NamespaceTexts;
