import type { NamespaceTexts } from "../namespace_texts";

export default {
  version: "Version",
  stages: "Stages of {store}",
  ofUsers: "of users get this version",
  versions: "{count} versions",
  ready: "Ready",
  blocked: "Blocked",
  todo: "To do",
  attention: "Check",
  readyCount: "{done} of {total} steps ready",
  steps: "Steps",
  stepRead: "Store state",
  stepNoOpen: "Nothing else in review",
  stepBuild: "Pick the build",
  stepVersion: "Version to send",
  stepSend: "Send to production",
  stepCode: "Pick the versionCode",
  tfGroups: "Beta groups",
  tfInGroups: "in {count} groups",
  tfSplit: "{internal} internal · {external} external",
  tfUsable: "Ready to test",
} satisfies NamespaceTexts;
