import type { NamespaceTexts } from "../dictionaries";

export default {
  openFailed: "Could not open the page",
} satisfies NamespaceTexts;
