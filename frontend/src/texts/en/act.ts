import type { NamespaceTexts } from "../dictionaries";

export default {
  playListingDone: "Play listing updated",
  catalogTitle: "Sync the catalog",
  catalogSub: "Create and update products and subscriptions with their regional prices from the config",
  playProducts: "One-time products",
  playSubs: "Subscriptions",
  appleIap: "In-app purchases",
  appleSubs: "Subscriptions",
  synced: "Catalog updated",
  prices: "Prices",
  pricesExport: "Export prices (CSV)",
  pricesExported: "Prices exported into the folder",
  catalogNote: "Never submits: new items wait in the consoles until you send them with a version.",
  priceProducts: "Price changes (products)",
  priceSubs: "Price changes (subscriptions)",
  priceDone: "Price changes applied",
  priceLead:
    "A normal sync never changes the price of a live product: it holds those back for you. This runs the same sync with the price changes, after the plan and your OK in the system dialog.",
  priceHint: "Price changes of existing products are your decision: plan first, then a system dialog",
  uploaded: "Uploaded",
} satisfies NamespaceTexts;
