import type { NamespaceTexts } from "../namespace_texts";

export default {
  moreShort: "More",
  more: "{count} more tabs",
  moreUnsaved: "Unsaved changes: {names}",
} satisfies NamespaceTexts;
