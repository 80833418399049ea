import type { NamespaceTexts } from "../dictionaries";

export default {
  cut: "Kes",
  copy: "Kopyala",
  paste: "Yapıştır",
  selectAll: "Tümünü seç",
  pin: "Sabitle: bu menü açık kalır",
  unpin: "Sabitlemeyi kaldır",
  closePanel: "Kapat",
  gone: "Kayboldu: bu menünün ait olduğu öğe şu an ekranda değil.",
  menu: "Menü",
  tearOff: "Ctrl+tıklama veya orta tıklama: bu alt menüyü sabitle",
} satisfies NamespaceTexts;
