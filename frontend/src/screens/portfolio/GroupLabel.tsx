import { useDataValue } from "../../data/data_provider";
import { StudioMark } from "../../ui/StudioMark";
import { group_heading } from "./group_heading";
import type { PortfolioGroup } from "./portfolio_row";

export function GroupLabel({ group }: { group: PortfolioGroup }) {
  const { accounts, studios } = useDataValue();
  const heading = group_heading(group, accounts, studios);
  return (
    <span class="pf-group-label">
      <StudioMark studio={group.studio} />
      <span class="pf-group-title">{heading.title}</span>
      <span class="pf-group-counts muted">{heading.counts}</span>
    </span>
  );
}
