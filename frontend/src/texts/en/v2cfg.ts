import type { NamespaceTexts } from "../namespace_texts";

export default {
  workspace: "Workspace",
  depsFound: "Tools found",
  depsNeeds: "Need attention",
  depsInApp: "In app data",
  depsInAppSub: "Downloaded by this app",
  needs: "needs {version}",
  studios: "Studios",
  accounts: "Store accounts",
  perStore: "{play} Google Play · {apple} App Store",
  keysWork: "Keys working",
  keysFailing: "Keys failing",
  keysUntested: "{count} not tested yet",
  stepOf: "Step {n} of {total}",
  progress: "Setup progress",
} satisfies NamespaceTexts;
