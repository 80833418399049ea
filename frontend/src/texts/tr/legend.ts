import type { NamespaceTexts } from "../namespace_texts";

export default {
  done: "tamam",
  stages: "Derleme · Test · İnceleme · Yayın · Kademeli yayın",
} satisfies NamespaceTexts;
