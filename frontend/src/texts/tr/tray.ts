import type { NamespaceTexts } from "../namespace_texts";

export default {
  open: "ferroquill'i aç",
  readNow: "Mağazaları şimdi oku",
  apps: "Uygulamalar",
  noApps: "Henüz uygulama yok",
  noState: "henüz sürüm okunmadı",
  mute: "Bildirimleri 1 saat sessize al",
  unmute: "Bildirimleri yeniden aç",
  update: "Güncellemeleri denetle",
  settings: "Ayarlar",
  quit: "ferroquill'den çık",
  tipReview: "{count} incelemede",
  tipAttention: "{count} sizi bekliyor",
  mutedTip: "sessizde",
} satisfies NamespaceTexts;
