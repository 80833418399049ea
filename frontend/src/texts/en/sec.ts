import type { NamespaceTexts } from "../dictionaries";

export default {
  release: "Release",
  store: "Store page",
  revenue: "Revenue",
  players: "Players",
  health: "Health",
} satisfies NamespaceTexts;
