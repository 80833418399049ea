import type { NamespaceTexts } from "../namespace_texts";

export default {
  releases: "Releases",
  testflight: "TestFlight",
  listings: "Listings",
  art: "Store art",
  appinfo: "App info",
  catalog: "Catalog",
  prices: "Prices",
  reviews: "Reviews",
  games: "Game services",
  health: "Health",
  growth: "Growth",
  checks: "Checks",
  tools: "More tools",
} satisfies NamespaceTexts;
