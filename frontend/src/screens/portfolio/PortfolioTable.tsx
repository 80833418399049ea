import type { ContextMenuProps } from "../../menus/use_context_menu";
import { useDataValue } from "../../data/data_provider";
import type { AppRecord } from "../../lib/app_record";
import { useStoresRead } from "../../shell/use_stores_read";
import { page_text } from "../../texts/page_text";
import { window_slots } from "../../ui/line_window";
import { Section } from "../../ui/Section";
import { useLineWindow, type DrawnElements, type LineMetrics } from "../../ui/use_line_window";
import { GroupLabel } from "./GroupLabel";
import { PipLegend } from "./PipLegend";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioGroup, PortfolioLayoutProps, PortfolioRow } from "./portfolio_row";
import { PortfolioTableRow } from "./PortfolioTableRow";
import { useAppActions, type AppActions } from "./use_app_actions";
import { TableScroll } from "../../ui/TableScroll";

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

// A row with a version, a phase and its pips, until one is drawn and measured.
const ROW_ESTIMATE: LineMetrics = { height: 61, perLine: 1, gap: 0 };

function drawn_rows(body: HTMLTableSectionElement): DrawnElements | null {
  const elements = [...body.querySelectorAll<HTMLElement>(".pf-row")];
  return elements.length === 0 ? null : { elements, perLine: 1, gap: 0 };
}

interface GroupBodyProps {
  group: PortfolioGroup;
  grouped: boolean;
  columns: number;
  healthOf(app: AppRecord): CachedHealth | null;
  iconFor(app: AppRecord): string | null;
  actions: AppActions;
}

/** One studio's rows, drawn only in and near the view: a portfolio can hold hundreds of them. */
function GroupBody({ group, grouped, columns, healthOf, iconFor, actions }: GroupBodyProps) {
  const { rows } = group;
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLTableSectionElement>({
    items: rows,
    estimate: ROW_ESTIMATE,
    measure: drawn_rows,
    itemOf: (element) => {
      const key = element.closest(".pf-row")?.getAttribute("data-key");
      return rows.findIndex((row) => row.app.key === key);
    },
  });
  // Every app's menu is registered, drawn or not, so a pinned menu of a row scrolled away lives on.
  const menus = rows.map((row) => actions.menu(row.app));
  return (
    <tbody ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {grouped && (
        <tr class="pf-group-row">
          <th scope="colgroup" colSpan={columns}>
            <GroupLabel group={group} />
          </th>
        </tr>
      )}
      {window_slots(parts, metrics.perLine, rows.length).map((slot) => {
        if (slot.kind === "gap") {
          return (
            <tr key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true">
              <td colSpan={columns} style={{ height: `${slot.lines * metrics.height}px` }} />
            </tr>
          );
        }
        const row = rows[slot.index] as PortfolioRow;
        return (
          <PortfolioTableRow
            key={row.app.key}
            row={row}
            icon={iconFor(row.app)}
            health={healthOf(row.app)}
            actions={actions}
            menu={menus[slot.index] as ContextMenuProps}
          />
        );
      })}
    </tbody>
  );
}

export function PortfolioTable({ groups, grouped, healthOf }: PortfolioLayoutProps) {
  const { iconFor } = useDataValue();
  const read = useStoresRead();
  const actions = useAppActions();
  const columns = column_titles();
  const sub = read !== null ? page_text("portfolio.appsSub", { when: read }) : page_text("portfolio.appsSubOffline");
  return (
    <Section title={page_text("portfolio.apps")} icon="layers" sub={sub} actions={<PipLegend />} pad={false}>
      <TableScroll class="pf-table-wrap">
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
            <GroupBody
              key={group.studio?.id ?? ""}
              group={group}
              grouped={grouped}
              columns={columns.length}
              healthOf={healthOf}
              iconFor={iconFor}
              actions={actions}
            />
          ))}
        </table>
      </TableScroll>
    </Section>
  );
}
