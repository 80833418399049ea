import { useDataValue } from "../../data/data_provider";
import { GroupLabel } from "./GroupLabel";
import { PortfolioCard } from "./PortfolioCard";
import type { PortfolioGroup, PortfolioLayoutProps } from "./portfolio_row";
import { useAppActions } from "./use_app_actions";

function group_key(group: PortfolioGroup): string {
  return group.studio?.id ?? "";
}

export function PortfolioCards({ groups, grouped, healthOf }: PortfolioLayoutProps) {
  const { iconFor } = useDataValue();
  const actions = useAppActions();
  return (
    <div class="pf-cards">
      {groups.map((group) => (
        <section key={group_key(group)} class="pf-group">
          {grouped && (
            <h2 class="pf-group-head">
              <GroupLabel group={group} />
            </h2>
          )}
          <div class="pf-card-grid">
            {group.rows.map((row) => (
              <PortfolioCard
                key={row.app.key}
                row={row}
                icon={iconFor(row.app)}
                health={healthOf(row.app)}
                onOpen={(tab) => actions.open(row.app, tab)}
                menu={actions.menu(row.app)}
              />
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
