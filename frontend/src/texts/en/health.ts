import type { NamespaceTexts } from "../dictionaries";

export default {
  crash: "User-perceived crash rate",
  anr: "User-perceived ANR rate",
} satisfies NamespaceTexts;
