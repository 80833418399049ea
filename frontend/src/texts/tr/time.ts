import type { NamespaceTexts } from "../namespace_texts";

export default {
  justNow: "az önce",
  never: "hiçbir zaman",
} satisfies NamespaceTexts;
