import type { NamespaceTexts } from "../dictionaries";

export default {
  justNow: "az önce",
  never: "hiç",
} satisfies NamespaceTexts;
