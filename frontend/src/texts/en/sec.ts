import type { NamespaceTexts } from "../namespace_texts";

export default {
  release: "Release",
  store: "Store page",
  revenue: "Revenue",
  players: "Players",
  health: "Health",
  "release.for": "Get a version to players on both stores: builds, TestFlight, review and rollout.",
  "store.for": "What people see on the store: texts per language, screenshots and app details.",
  "revenue.for": "What the app sells and for how much: in-app products, subscriptions and prices.",
  "players.for": "What players say, and for games what they can earn: reviews, Game Center, Play Games.",
  "health.for": "Is the app well and ready: crashes and ANRs, growth, checks to fix first, more tools.",
  views: "{section} views",
} satisfies NamespaceTexts;
