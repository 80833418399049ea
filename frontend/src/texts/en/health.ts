import type { NamespaceTexts } from "../dictionaries";

export default {
  crash: "User-perceived crash rate",
  anr: "User-perceived ANR rate",
  copyFailed: "Could not copy to the clipboard",
} satisfies NamespaceTexts;
