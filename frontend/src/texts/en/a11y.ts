import type { NamespaceTexts } from "../dictionaries";

export default {
  skip: "Skip to content",
  breadcrumbs: "You are here",
} satisfies NamespaceTexts;
