import type { NamespaceTexts } from "../namespace_texts";

export default {
  restore: "Geri getir",
  show: "{count} yok sayılan · göster",
  hide: "{count} yok sayılan · gizle",
  sideHint: "Şurada yok sayıldı: {stores}",
  lead: "Portföyün, kenar çubuğunun ve mağaza okumalarının dışında bırakılan uygulamalar ve hesaplar. Mağazalarda hiçbir şey değişmez.",
  restoreAll: "Tümünü geri getir",
  emptyTitle: "Yok sayılan bir şey yok",
  emptyText: "Deneme uygulamalarını ve eski oyunları aradan çekmek için bir uygulamayı kendi sayfasından (ya da bütün bir hesabı Stüdyolar ve hesaplar ekranından) yok sayın.",
  apps: "Uygulamalar",
  appsSub: "{count} yok sayılan",
  accounts: "Hesaplar",
  accountsSub: "Bu hesapların tüm uygulamaları dışarıda bırakılır",
  accountApps: "{count} uygulama",
  accountApps_one: "{count} uygulama",
  noApps: "Yok sayılan uygulama yok.",
  noAccounts: "Yok sayılan hesap yok.",
  howTo: "Eşleştirme ve tek mağazalı uygulamalar:",
  toPairing: "Ayarlar > Uygulama eşleştirme",
} satisfies NamespaceTexts;
