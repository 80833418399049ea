import type { NamespaceTexts } from "../dictionaries";

export default {
  skip: "İçeriğe geç",
  breadcrumbs: "Buradasınız",
} satisfies NamespaceTexts;
