import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "App",
  game: "Game",
  "subscription-app": "Subscription app",
} satisfies NamespaceTexts;
