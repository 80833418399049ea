import type { NamespaceTexts } from "../namespace_texts";

export default {
  app: "Uygulama",
  game: "Oyun",
  "subscription-app": "Abonelikli uygulama",
} satisfies NamespaceTexts;
