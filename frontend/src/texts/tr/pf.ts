import type { NamespaceTexts } from "../dictionaries";

export default {
  next: "sıradaki",
  ctaFix: "{count} engeli gider",
  ctaFix_one: "{count} engeli gider",
  ctaRollout: "Yayını genişlet (şu an {share})",
  ctaRelease: "{version} sürümünü yayınla",
  ctaSubmit: "{version} sürümünü gönder",
  ctaReview: "{version} incelemesini izle",
  ctaWarnings: "{count} uyarıya bak",
  ctaWarnings_one: "{count} uyarıya bak",
  ctaUpload: "Derleme yükle",
  ctaOpen: "Sürümleri aç",
  noShots: "Uygulama klasöründe henüz ekran görüntüsü yok",
  noShotsStore: "Yalnızca mağazada: ekran görüntülerinin olduğu bir uygulama klasörü yok",
  crash: "Çökme oranı",
} satisfies NamespaceTexts;
