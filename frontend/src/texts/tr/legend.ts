import type { NamespaceTexts } from "../dictionaries";

export default {
  done: "tamam",
  stages: "Derleme · Test · İnceleme · Yayın · Kademeli yayın",
} satisfies NamespaceTexts;
