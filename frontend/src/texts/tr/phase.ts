import type { NamespaceTexts } from "../dictionaries";

export default {
  live: "Yayında",
  rollout: "Kademeli yayın",
  halted: "Durduruldu",
  released: "Mağaza sayfası denetlenemedi",
  approved: "Onaylandı",
  review: "İncelemede",
  sent: "İncelemede",
  rejected: "Reddedildi",
  testing: "Testte",
  draft: "Taslak",
  other: "Diğer",
} satisfies NamespaceTexts;
