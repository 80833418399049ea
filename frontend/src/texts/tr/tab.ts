import type { NamespaceTexts } from "../namespace_texts";

export default {
  releases: "Sürümler",
  testflight: "TestFlight",
  listings: "Mağaza metinleri",
  art: "Mağaza görselleri",
  appinfo: "Uygulama bilgileri",
  catalog: "Katalog",
  prices: "Fiyatlar",
  reviews: "Yorumlar",
  games: "Oyun hizmetleri",
  health: "Sağlık",
  growth: "Büyüme",
  checks: "Denetimler",
  tools: "Diğer araçlar",
} satisfies NamespaceTexts;
