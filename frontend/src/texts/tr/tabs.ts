import type { NamespaceTexts } from "../dictionaries";

export default {
  moreShort: "Diğer",
  more: "{count} sekme daha",
} satisfies NamespaceTexts;
