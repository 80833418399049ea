import type { NamespaceTexts } from "../dictionaries";

export default {
  none: "No studio",
  add: "Add a studio",
  studio: "Studio",
} satisfies NamespaceTexts;
