import type { NamespaceTexts } from "../dictionaries";

export default {
  notSetUp: "not set up",
} satisfies NamespaceTexts;
