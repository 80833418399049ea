import type { NamespaceTexts } from "../namespace_texts";

export default {
  skip: "Skip to content",
  breadcrumbs: "You are here",
} satisfies NamespaceTexts;
