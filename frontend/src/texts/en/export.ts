import type { NamespaceTexts } from "../namespace_texts";

export default {
  button: "Export",
  hint: "Save what this screen shows as a file (CSV or Markdown)",
  saved: "Saved",
  failed: "Export failed",
  readFirst: "Read it first",
  personal: "personal data",
  prices: "Prices (CSV, price sheet format)",
  reviews: "Reviews (CSV)",
  health: "Health report (Markdown)",
  validate: "Store readiness report (Markdown)",
  catalog: "Catalog parity (Markdown)",
  listings: "Listings (Markdown)",
  noListings: "No listing files in this app folder",
  portfolio: "Portfolio (CSV)",
  noApps: "No apps yet",
  allHidden: "The search or the studio filter hides every app",
  declarations: "Store declarations (Markdown)",
  dataSafety: "Data safety (Play CSV)",
  noDataSafety: "The config has no Data safety answers",
  analytics: "Analytics, daily (CSV)",
} satisfies NamespaceTexts;
