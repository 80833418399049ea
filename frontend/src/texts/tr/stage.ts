import type { NamespaceTexts } from "../dictionaries";

export default {
  build: "Derleme",
  testing: "Test",
  review: "İnceleme",
  live: "Yayın",
  rollout: "Kademeli yayın",
} satisfies NamespaceTexts;
