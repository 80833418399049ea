import type { PortfolioLayoutProps } from "./portfolio_row";

export function PortfolioCards(_props: PortfolioLayoutProps) {
  return null;
}
