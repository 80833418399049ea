import type { NamespaceTexts } from "../namespace_texts";

export default {
  notChecked: "Not checked",
  notLoaded: "Config not loaded",
  problems: "{count} problems",
  problems_one: "{count} problem",
  warnings: "{count} warnings",
  warnings_one: "{count} warning",
  ok: "Config OK",
} satisfies NamespaceTexts;
