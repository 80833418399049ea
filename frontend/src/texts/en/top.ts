import type { NamespaceTexts } from "../namespace_texts";

export default {
  storesRead: "Stores read {when}",
  storesNotRead: "Stores not read",
} satisfies NamespaceTexts;
