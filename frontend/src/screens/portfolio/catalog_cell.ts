// What the table says of an app's catalogue: its size from the config and, after a live read,
// whether both stores sell the same items.
import { catalog_differences } from "../../lib/attention";
import { MISSING } from "../../lib/format";
import type { PortfolioCatalog } from "../../lib/portfolio_app";
import type { Tone } from "../../lib/tone";
import { page_text } from "../../texts/page_text";
import type { PortfolioRow } from "./portfolio_row";

export type CatalogCell =
  | { kind: "note"; text: string }
  | { kind: "catalog"; size: string; parity: { text: string; tone: Tone } };

function parity(catalog: PortfolioCatalog): { text: string; tone: Tone } {
  if (catalog.checked !== "live") return { text: page_text("portfolio.configOnly"), tone: "neutral" };
  if (catalog.ok) return { text: page_text("portfolio.inParity"), tone: "ok" };
  return { text: page_text("portfolio.differs", { count: catalog_differences(catalog) }), tone: "warn" };
}

export function catalog_cell({ app, e, l }: Pick<PortfolioRow, "app" | "e" | "l">): CatalogCell {
  if (!app.project) return { kind: "note", text: page_text("portfolio.noConfig") };
  // The live entry's catalogue was compared with the stores; the folder check's only counted.
  const catalog = l?.catalog ?? e?.catalog;
  const products = catalog?.products ?? 0;
  const subscriptions = catalog?.subscriptions ?? 0;
  if (!catalog || products + subscriptions === 0) return { kind: "note", text: MISSING };
  const size = [
    page_text("portfolio.products", { count: products }),
    page_text("portfolio.subs", { count: subscriptions }),
  ].join(" · ");
  return { kind: "catalog", size, parity: parity(catalog) };
}
