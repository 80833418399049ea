import type { NamespaceTexts } from "../dictionaries";

export default {
  missing: "Klasör bulunamadı",
  rejected: "Reddedildi · {what}",
  halted: "Durduruldu · {what}",
  blockers: "{count} engel",
  blockers_one: "{count} engel",
  rollout: "Kademeli yayın {share} · {what}",
  review: "İncelemede · {what}",
  approved: "Onaylandı · {what}",
  draft: "Taslak · {what}",
  live: "Yayında · {version}",
  liveWarn: "Yayında · {version} · {count} uyarı",
  liveWarn_one: "Yayında · {version} · {count} uyarı",
  warnings: "{count} uyarı",
  warnings_one: "{count} uyarı",
  notOnStore: "Henüz mağazada sürüm yok",
  storeOnly: "Yalnızca mağazada · henüz okunmadı",
  notRead: "Henüz okunmadı",
} satisfies NamespaceTexts;
