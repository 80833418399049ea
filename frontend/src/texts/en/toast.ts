import type { NamespaceTexts } from "../dictionaries";

export default {
  cancelled: "Cancelled",
} satisfies NamespaceTexts;
