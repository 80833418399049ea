import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Not on this store",
  notSetUp: "not set up",
  unignore: "Stop ignoring",
  ignoreSide: "Ignore {store}",
  unignoreSide: "Stop ignoring {store}",
  unpair: "Unpair",
  sections: "{name} sections",
  consoleHint: "Submit, release and publish happen in the store console",
  pinNotice: "This project uses ferroquill {pin} (package.json), the app runs {app}. The app works with its own copy of the command-line tool; update the folder's dev dependency to {app} (bun add -d ferroquill@{app} or npm install -D ferroquill@{app}) so that both versions match.",
  pairWith: "Pair with",
  pick: "Pick an app",
  studioHint: "Open the studio",
  storeOnlyTitle: "Store only.",
  storeOnlyText: "This app is on your store accounts but has no app folder: releases, reviews, health and TestFlight are shown read-only. Link its folder, or start one, to manage listings, products and checks.",
  linkFolder: "Link a folder",
  initHere: "Start an app folder here",
  linked: "{name} is linked",
  linkFailed: "Could not link the folder",
  pairWithName: "Pair {name} with",
} satisfies NamespaceTexts;
