import type { NamespaceTexts } from "../namespace_texts";

export default {
  moreShort: "Diğer",
  more: "{count} sekme daha",
  moreUnsaved: "Kaydedilmemiş değişiklikler: {names}",
} satisfies NamespaceTexts;
