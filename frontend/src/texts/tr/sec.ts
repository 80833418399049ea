import type { NamespaceTexts } from "../namespace_texts";

export default {
  release: "Yayın",
  store: "Mağaza sayfası",
  revenue: "Gelir",
  players: "Oyuncular",
  health: "Sağlık",
  "release.for": "Bir sürümü iki mağazada oyunculara ulaştırın: derlemeler, TestFlight, inceleme ve kademeli yayın.",
  "store.for": "İnsanların mağazada gördükleri: dile göre metinler, ekran görüntüleri ve uygulama bilgileri.",
  "revenue.for": "Uygulamanın ne sattığı ve kaça: uygulama içi ürünler, abonelikler ve fiyatlar.",
  "players.for": "Oyuncuların söyledikleri ve oyunlarda kazanabilecekleri: yorumlar, Game Center, Play Games.",
  "health.for": "Uygulama iyi ve hazır mı: çökmeler ve ANR'ler, büyüme, önce düzeltilecek denetimler, diğer araçlar.",
  views: "{section} görünümleri",
} satisfies NamespaceTexts;
