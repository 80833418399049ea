import type { NamespaceTexts } from "../dictionaries";

export default {
  open: "Open",
  openFailed: "Could not open the page",
} satisfies NamespaceTexts;
