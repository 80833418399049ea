import type { NamespaceTexts } from "../dictionaries";

export default {
  none: "No studio",
} satisfies NamespaceTexts;
