// The heading of one studio's apps: whose they are and how many apps and store accounts that is.
import type { Account, Studio } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import type { PortfolioGroup } from "./portfolio_row";

export interface GroupHeading {
  title: string;
  counts: string;
}

/** The group without a studio also holds what belongs to a studio that no longer exists. */
function in_group(account: Account, group: PortfolioGroup, studios: readonly Studio[]): boolean {
  if (group.studio) return account.studio === group.studio.id;
  return account.studio === null || !studios.some((studio) => studio.id === account.studio);
}

export function group_heading(group: PortfolioGroup, accounts: readonly Account[], studios: readonly Studio[]): GroupHeading {
  const account_count = accounts.filter((account) => in_group(account, group, studios)).length;
  return {
    title: group.studio?.name ?? page_text("studio.none"),
    counts: [
      page_text("portfolio.groupCount", { count: group.rows.length }),
      page_text("portfolio.groupAccounts", { count: account_count }),
    ].join(" · "),
  };
}
