import type { PortfolioLayoutProps } from "./portfolio_row";

export function PortfolioTable(_props: PortfolioLayoutProps) {
  return null;
}
