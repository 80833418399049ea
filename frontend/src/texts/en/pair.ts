import type { NamespaceTexts } from "../namespace_texts";

export default {
  folder: "From its app folder",
  manual: "Paired by hand",
  id: "Paired: same bundle id and package name",
  close: "Paired: close ids",
  name: "Paired: same name",
  single: "One store only",
} satisfies NamespaceTexts;
