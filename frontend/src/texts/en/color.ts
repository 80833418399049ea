import type { NamespaceTexts } from "../namespace_texts";

export default {
  indigo: "Indigo",
  violet: "Violet",
  rose: "Rose",
  amber: "Amber",
  emerald: "Emerald",
  teal: "Teal",
  sky: "Sky",
  slate: "Slate",
} satisfies NamespaceTexts;
