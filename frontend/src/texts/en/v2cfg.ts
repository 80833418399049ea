import type { NamespaceTexts } from "../dictionaries";

export default {
  workspace: "Workspace",
  depsFound: "Tools found",
  depsNeeds: "Need attention",
  depsInApp: "In app data",
  depsInAppSub: "Downloaded by this app",
  needs: "needs {version}",
} satisfies NamespaceTexts;
