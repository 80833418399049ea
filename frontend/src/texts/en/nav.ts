import type { NamespaceTexts } from "../dictionaries";

export default {
  dependencies: "Dependencies",
} satisfies NamespaceTexts;
