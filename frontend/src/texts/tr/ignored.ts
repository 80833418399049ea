import type { NamespaceTexts } from "../dictionaries";

export default {
  restore: "Geri al",
  show: "{count} yok sayılan · göster",
  hide: "{count} yok sayılan · gizle",
  sideHint: "Şurada yok sayıldı: {stores}",
} satisfies NamespaceTexts;
