import type { NamespaceTexts } from "../dictionaries";

export default {
  dependencies: "Bağımlılıklar",
} satisfies NamespaceTexts;
