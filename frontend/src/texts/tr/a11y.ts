import type { NamespaceTexts } from "../namespace_texts";

export default {
  skip: "İçeriğe geç",
  breadcrumbs: "Buradasınız",
} satisfies NamespaceTexts;
