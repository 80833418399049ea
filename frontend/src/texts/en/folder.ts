import type { NamespaceTexts } from "../dictionaries";

export default {
  missingShort: "Folder not found",
} satisfies NamespaceTexts;
