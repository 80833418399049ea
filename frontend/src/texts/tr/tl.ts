import type { NamespaceTexts } from "../namespace_texts";

export default {
  next: "Sıradaki",
  live: "Yayında",
  released: "Yayımlandı",
  current: "Güncel",
  created: "Oluşturulma: {date}",
  bothVersions: "Play {play} · App Store {ios}",
  notOnStore: "Bu mağazada yok",
  unknown: "Bilinmiyor",
  unreadable: "{store} okunamadı: durum bilinmiyor",
  otherVersion: "{now} · {phase} ({version} gönderilmedi)",
  noVersion: "{version} henüz {store} mağazasında yok",
  notThisVersion: "Bu sürüm değil",
  everyone: "Herkes",
  day: "7 günün {day}. günü",
  rolloutAria: "Bu sürümü alan kullanıcıların payı",
} satisfies NamespaceTexts;
