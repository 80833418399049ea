import type { NamespaceTexts } from "../dictionaries";

export default {
  justNow: "just now",
  never: "never",
} satisfies NamespaceTexts;
