import type { NamespaceTexts } from "../dictionaries";

export default {
  show: "{count} yok sayıldı · göster",
  hide: "{count} yok sayıldı · gizle",
  sideHint: "Şurada yok sayıldı: {stores}",
} satisfies NamespaceTexts;
