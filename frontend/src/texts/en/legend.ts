import type { NamespaceTexts } from "../dictionaries";

export default {
  done: "done",
  stages: "Build · Testing · Review · Live · Rollout",
} satisfies NamespaceTexts;
