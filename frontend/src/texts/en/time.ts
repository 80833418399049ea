import type { NamespaceTexts } from "../namespace_texts";

export default {
  justNow: "just now",
  never: "never",
} satisfies NamespaceTexts;
