import type { NamespaceTexts } from "../namespace_texts";

export default {
  done: "done",
  stages: "Build · Testing · Review · Live · Rollout",
} satisfies NamespaceTexts;
