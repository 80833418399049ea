import type { NamespaceTexts } from "../namespace_texts";

export default {
  build: "Derleme",
  testing: "Test",
  review: "İnceleme",
  live: "Yayın",
  rollout: "Kademeli yayın",
} satisfies NamespaceTexts;
