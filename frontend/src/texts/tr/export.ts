import type { NamespaceTexts } from "../namespace_texts";

export default {
  button: "Dışa aktar",
  hint: "Bu ekranda gösterilenleri dosya olarak kaydedin (CSV veya Markdown)",
  saved: "Kaydedildi",
  failed: "Dışa aktarılamadı",
  readFirst: "Önce okuyun",
  personal: "kişisel veri",
  prices: "Fiyatlar (CSV, fiyat tablosu biçiminde)",
  reviews: "Yorumlar (CSV)",
  health: "Sağlık raporu (Markdown)",
  validate: "Mağazaya hazırlık raporu (Markdown)",
  catalog: "Katalog eşliği (Markdown)",
  listings: "Mağaza metinleri (Markdown)",
  noListings: "Bu uygulama klasöründe mağaza metni dosyası yok",
  portfolio: "Portföy (CSV)",
  allHidden: "Arama ya da stüdyo filtresi tüm uygulamaları gizliyor",
  noApps: "Henüz uygulama yok",
  declarations: "Mağaza beyanları (Markdown)",
  dataSafety: "Veri güvenliği (Play CSV)",
  noDataSafety: "Yapılandırmada Veri güvenliği yanıtı yok",
  analytics: "Analiz, günlük (CSV)",
} satisfies NamespaceTexts;
