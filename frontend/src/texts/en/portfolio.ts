import type { NamespaceTexts } from "../dictionaries";

export default {
  noVersion: "No version yet",
} satisfies NamespaceTexts;
