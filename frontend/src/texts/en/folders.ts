import type { NamespaceTexts } from "../dictionaries";

export default {
  profile: "Profile",
  "profileHint.app": "A regular app: listings, releases, prices and reviews.",
  "profileHint.game": "A game: adds game services such as leaderboards and achievements.",
  "profileHint.subscription-app": "An app that sells subscriptions: adds subscription groups and offers.",
  chooseAndStart: "Choose a folder and start",
  playFor: "Google Play account for {name}",
  appleFor: "App Store Connect account for {name}",
  noPlay: "No Google Play account",
  noApple: "No App Store account",
} satisfies NamespaceTexts;
