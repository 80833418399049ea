import type { NamespaceTexts } from "../namespace_texts";

export default {
  open: "Open",
  openFailed: "Could not open the page",
} satisfies NamespaceTexts;
