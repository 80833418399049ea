import type { NamespaceTexts } from "../dictionaries";

export default {
  moreShort: "More",
  more: "{count} more tabs",
} satisfies NamespaceTexts;
