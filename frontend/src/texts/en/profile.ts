import type { NamespaceTexts } from "../namespace_texts";

export default {
  app: "App",
  game: "Game",
  "subscription-app": "Subscription app",
} satisfies NamespaceTexts;
