import type { NamespaceTexts } from "../dictionaries";

export default {
  storesRead: "Stores read {when}",
  storesNotRead: "Stores not read",
} satisfies NamespaceTexts;
