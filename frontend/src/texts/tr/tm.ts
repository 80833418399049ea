import type { NamespaceTexts } from "../namespace_texts";

export default {
  title: "ferroquill",
  pin: "Sabitle (açık kalır)",
  unpin: "Sabitlemeyi kaldır",
  close: "Kapat",
  gone: "Bu menü şu an yok.",
  none: "Eşleşen yok",
  tearOff: "Ctrl+tıklama veya orta tıklama: sabitle",
} satisfies NamespaceTexts;
