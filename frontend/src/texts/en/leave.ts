import type { NamespaceTexts } from "../namespace_texts";

export default {
  title: "Discard unsaved changes?",
  detail: "Changes you have not saved are lost if you go on. Stay to keep them.",
  detailIn: "Changes you have not saved in {apps} are lost if you go on. Stay to keep them.",
  discard: "Discard",
  stay: "Stay",
} satisfies NamespaceTexts;
