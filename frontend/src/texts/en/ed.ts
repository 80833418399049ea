import type { NamespaceTexts } from "../dictionaries";

export default {
  unsaved: "{count} unsaved changes",
  unsaved_one: "1 unsaved change",
} satisfies NamespaceTexts;
