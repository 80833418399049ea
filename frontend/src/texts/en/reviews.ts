import type { NamespaceTexts } from "../dictionaries";

export default {
  starsAria: "{count} of 5 stars",
  starsAria_one: "{count} of 5 stars",
} satisfies NamespaceTexts;
