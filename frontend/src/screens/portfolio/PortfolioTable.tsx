import { useDataValue } from "../../data/data_provider";
import { format_ago } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { Section } from "../../ui/Section";
import { GroupLabel } from "./GroupLabel";
import { PipLegend } from "./PipLegend";
import type { PortfolioLayoutProps } from "./portfolio_row";
import { PortfolioTableRow } from "./PortfolioTableRow";
import { useAppActions } from "./use_app_actions";

// Store names are product names, written as they are in every language.
function column_titles(): string[] {
  return [
    page_text("col.app"),
    "App Store",
    "Google Play",
    page_text("col.next"),
    page_text("col.crash"),
    page_text("col.catalog"),
    page_text("col.config"),
  ];
}

export function PortfolioTable({ groups, grouped, healthOf }: PortfolioLayoutProps) {
  const { iconFor, live } = useDataValue();
  const actions = useAppActions();
  const columns = column_titles();
  const sub = live ? page_text("portfolio.appsSub", { when: format_ago(live.at) }) : page_text("portfolio.appsSubOffline");
  return (
    <Section title={page_text("portfolio.apps")} icon="layers" sub={sub} actions={<PipLegend />} pad={false}>
      <div class="pf-table-wrap">
        <table class="pf-table">
          <thead>
            <tr>
              {columns.map((title) => (
                <th key={title} scope="col">
                  {title}
                </th>
              ))}
            </tr>
          </thead>
          {groups.map((group) => (
            <tbody key={group.studio?.id ?? ""}>
              {grouped && (
                <tr class="pf-group-row">
                  <th scope="colgroup" colSpan={columns.length}>
                    <GroupLabel group={group} />
                  </th>
                </tr>
              )}
              {group.rows.map((row) => (
                <PortfolioTableRow
                  key={row.app.key}
                  row={row}
                  icon={iconFor(row.app)}
                  health={healthOf(row.app)}
                  onOpen={() => actions.open(row.app, "releases")}
                  menu={actions.menu(row.app)}
                />
              ))}
            </tbody>
          ))}
        </table>
      </div>
    </Section>
  );
}
