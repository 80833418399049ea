import type { NamespaceTexts } from "../namespace_texts";

export default {
  indigo: "Çivit",
  violet: "Mor",
  rose: "Gül",
  amber: "Kehribar",
  emerald: "Zümrüt",
  teal: "Camgöbeği",
  sky: "Gök mavisi",
  slate: "Arduvaz",
} satisfies NamespaceTexts;
