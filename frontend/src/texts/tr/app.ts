import type { NamespaceTexts } from "../dictionaries";

export default {
  notSetUp: "kurulu değil",
} satisfies NamespaceTexts;
