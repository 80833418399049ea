import type { NamespaceTexts } from "../namespace_texts";

export default {
  build: "Build",
  testing: "Testing",
  review: "Review",
  live: "Live",
  rollout: "Rollout",
} satisfies NamespaceTexts;
