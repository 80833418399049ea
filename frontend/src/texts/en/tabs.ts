import type { NamespaceTexts } from "../namespace_texts";

export default {
  moreShort: "More",
  more: "{count} more tabs",
} satisfies NamespaceTexts;
