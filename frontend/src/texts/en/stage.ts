import type { NamespaceTexts } from "../dictionaries";

export default {
  build: "Build",
  testing: "Testing",
  review: "Review",
  live: "Live",
  rollout: "Rollout",
} satisfies NamespaceTexts;
