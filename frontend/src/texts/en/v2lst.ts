import type { NamespaceTexts } from "../namespace_texts";

export default {
  preview: "Store preview",
  noSub: "No subtitle yet",
  noDesc: "No description yet",
  more: "more",
  ready: "Ready",
  toFix: "{count} to fix",
  issues: "{count} issues",
  issues_one: "1 issue",
} satisfies NamespaceTexts;
