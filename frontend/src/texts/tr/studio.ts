import type { NamespaceTexts } from "../namespace_texts";

export default {
  none: "Stüdyo yok",
  add: "Stüdyo ekle",
  studio: "Stüdyo",
  noneSub: "Henüz bir stüdyoda olmayan hesaplar",
  new: "Yeni stüdyo",
  newSub: "Stüdyo, mağaza hesaplarını ve onlarla birlikte uygulamalarını gruplar",
  name: "Ad",
  namePlaceholder: "Örnek Oyunlar",
  color: "Renk",
  added: "{name} stüdyosu eklendi",
  edit: "Düzenle",
  logo: "Logo",
  logoClear: "Logoyu kaldır",
  remove: "Kaldır",
  counts: "{count} hesap · {apps} uygulama · {store} yalnızca mağazada",
  counts_one: "{count} hesap · {apps} uygulama · {store} yalnızca mağazada",
  noAccounts: "Bu stüdyoda henüz mağaza hesabı yok: aşağıdan bir tane ekleyip bu stüdyoyu seçin.",
  allAssigned: "Her hesap bir stüdyoda.",
} satisfies NamespaceTexts;
