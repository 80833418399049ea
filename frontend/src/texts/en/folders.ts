import type { NamespaceTexts } from "../dictionaries";

export default {
  profile: "Profile",
  "profileHint.app": "A regular app: listings, releases, prices and reviews.",
  "profileHint.game": "A game: adds game services such as leaderboards and achievements.",
  "profileHint.subscription-app": "An app that sells subscriptions: adds subscription groups and offers.",
  chooseAndStart: "Choose a folder and start",
} satisfies NamespaceTexts;
