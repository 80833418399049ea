import type { NamespaceTexts } from "../dictionaries";

export default {
  cancelled: "İptal edildi",
} satisfies NamespaceTexts;
