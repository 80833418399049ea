import type { NamespaceTexts } from "../dictionaries";

export default {
  release: "Yayın",
  store: "Mağaza sayfası",
  revenue: "Gelir",
  players: "Oyuncular",
  health: "Sağlık",
} satisfies NamespaceTexts;
