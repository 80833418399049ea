import type { NamespaceTexts } from "../dictionaries";

export default {
  justNow: "az önce",
  never: "hiçbir zaman",
} satisfies NamespaceTexts;
