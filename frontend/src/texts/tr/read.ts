import type { NamespaceTexts } from "../namespace_texts";

export default {
  busyShared: "Okuma zaten sürüyor: bu düğme devam eden okumaya katılır",
  ago: "{when} okundu",
  couldNotRefresh: "yenilenemedi: {reason}",
  refresh: "Yenile",
  waiting: "Okunuyor…",
  justNow: "az önce okundu",
  paused: "mağaza sınırı: {time} saatine kadar bekliyor",
  unusable: "Yanıtta bu görünümün kullanabileceği bir şey yok; göstereceği bilgiler bilinmiyor. Yeniden okuyun ya da ferroquill'i güncelleyin.",
  leftOut: "Yanıttaki {count} öğe bu görünümün okuduğu türden değil ve dışarıda bırakıldı: gösterilenler eksik olabilir.",
  leftOut_one: "Yanıttaki 1 öğe bu görünümün okuduğu türden değil ve dışarıda bırakıldı: gösterilenler eksik olabilir.",
} satisfies NamespaceTexts;
