import type { NamespaceTexts } from "../dictionaries";

export default {
  workspace: "Workspace",
  studios: "Studios",
  accounts: "Store accounts",
  perStore: "{play} Google Play · {apple} App Store",
  keysWork: "Keys working",
  keysFailing: "Keys failing",
  stepOf: "Step {n} of {total}",
  progress: "Setup progress",
} satisfies NamespaceTexts;
