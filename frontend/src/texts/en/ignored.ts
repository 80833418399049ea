import type { NamespaceTexts } from "../dictionaries";

export default {
  restore: "Restore",
  show: "{count} ignored · show",
  hide: "{count} ignored · hide",
  sideHint: "Ignored on {stores}",
} satisfies NamespaceTexts;
