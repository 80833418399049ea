import type { NamespaceTexts } from "../dictionaries";

export default {
  app: "Uygulama",
  game: "Oyun",
  "subscription-app": "Abonelik uygulaması",
} satisfies NamespaceTexts;
