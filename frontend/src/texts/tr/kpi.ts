import type { NamespaceTexts } from "../namespace_texts";

export default {
  apps: "Uygulamalar",
  appsSub: "iOS {ios} · Android {android}",
  appsSubStore: "{store} yalnızca mağazada",
  live: "Yayındaki sürümler",
  liveSub: "{count} mağaza sayfasında",
  rolling: "Kademeli yayında",
  more: "+{count} tane daha",
  review: "İncelemede",
  attention: "Dikkat gerektiren",
  attentionUnit: "öğe",
  attentionUnit_one: "öğe",
  blockers: "{count} engel",
  blockers_one: "{count} engel",
  noBlockers: "Engel yok",
  notRead: "Bunu görmek için mağazaları okuyun",
  allHidden: "Arama tüm uygulamaları gizliyor",
  attentionNotRead: "Okunmadı: uygulamalar denetlenemedi",
  none: "Yok",
} satisfies NamespaceTexts;
