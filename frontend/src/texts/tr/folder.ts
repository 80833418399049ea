import type { NamespaceTexts } from "../dictionaries";

export default {
  missingShort: "Klasör bulunamadı",
} satisfies NamespaceTexts;
