import type { NamespaceTexts } from "../dictionaries";

export default {
  unsaved: "{count} kaydedilmemiş değişiklik",
  unsaved_one: "1 kaydedilmemiş değişiklik",
} satisfies NamespaceTexts;
