import type { NamespaceTexts } from "../namespace_texts";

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
  none: "Bu mağazada yok",
  phased: "Aşamalı yayın",
  paused: "Duraklatıldı",
  pageUnknown: "Mağaza sayfası denetlenemedi",
  pageStale: "mağaza sayfası denetlenemedi, son bilgi {when}",
  reviewManaged: "İncelemede / yayına hazır (yönetilen yayınlama)",
  reviewLive: "Henüz yayında değil (yayındaki: {version}): incelemede ya da inceleme öncesinde bekliyor",
  playPending: "Henüz yayında değil: incelemede ya da inceleme öncesinde bekliyor",
  releasedUnknown: "Yayınlandı; mağaza sayfası henüz denetlenmedi",
} satisfies NamespaceTexts;
