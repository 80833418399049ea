import type { NamespaceTexts } from "../namespace_texts";

export default {
  dryRunning: "Önce deneme çalıştırması: henüz hiçbir şey değişmiyor",
  dryFailed: "Deneme çalıştırması başarısız oldu, hiçbir şey yazılmadı",
  notApplied: "Uygulanmadı",
  notAppliedDetail: "Pencerede Vazgeç'i seçtiniz: hiçbir şey değişmedi.",
  declined: "Kararınız bekleniyor",
  failed: "Uygulanmadı",
  unknown: "Sonuç bilinmiyor",
  unknownDetail: "{error}. Değişiklik yapılmış olabilir: durum yeniden okunuyor.",
} satisfies NamespaceTexts;
