import type { ContextMenuProps } from "../../menus/use_context_menu";
import { useDataValue } from "../../data/data_provider";
import type { AppRecord } from "../../lib/app_record";
import { useLineWindow, type DrawnElements, type LineMetrics } from "../../ui/use_line_window";
import { window_slots } from "../../ui/line_window";
import { GroupLabel } from "./GroupLabel";
import { PortfolioCard } from "./PortfolioCard";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioGroup, PortfolioLayoutProps, PortfolioRow } from "./portfolio_row";
import { useAppActions, type AppActions } from "./use_app_actions";

function group_key(group: PortfolioGroup): string {
  return group.studio?.id ?? "";
}

// A card of two store lines at a wide window's three columns, until one is drawn and measured.
const CARD_ESTIMATE: LineMetrics = { height: 318, perLine: 3, gap: 16 };

function drawn_cards(grid: HTMLDivElement): DrawnElements | null {
  const elements = [...grid.querySelectorAll<HTMLElement>(".pf-card")];
  if (elements.length === 0) return null;
  const style = getComputedStyle(grid);
  // The grid fills as many columns as fit; the computed style lists each of them.
  return { elements, perLine: Math.max(1, style.gridTemplateColumns.split(" ").length), gap: Number.parseFloat(style.rowGap) || 0 };
}

interface CardGridProps {
  rows: readonly PortfolioRow[];
  healthOf(app: AppRecord): CachedHealth | null;
  iconFor(app: AppRecord): string | null;
  actions: AppActions;
}

/** One studio's cards, drawn only in and near the view: a portfolio can hold hundreds of them. */
function CardGrid({ rows, healthOf, iconFor, actions }: CardGridProps) {
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLDivElement>({
    items: rows,
    estimate: CARD_ESTIMATE,
    measure: drawn_cards,
    itemOf: (element) => {
      const key = element.closest(".pf-card")?.getAttribute("data-key");
      return rows.findIndex((row) => row.app.key === key);
    },
  });
  // Every app's menu is registered, drawn or not, so a pinned menu of a card scrolled away lives on.
  const menus = rows.map((row) => actions.menu(row.app));
  return (
    <div class="pf-card-grid" ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {window_slots(parts, metrics.perLine, rows.length).map((slot) => {
        if (slot.kind === "gap") {
          const height = slot.lines * metrics.height - metrics.gap;
          return <div key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={{ height: `${height}px` }} />;
        }
        const row = rows[slot.index] as PortfolioRow;
        return (
          <PortfolioCard
            key={row.app.key}
            row={row}
            icon={iconFor(row.app)}
            health={healthOf(row.app)}
            actions={actions}
            menu={menus[slot.index] as ContextMenuProps}
          />
        );
      })}
    </div>
  );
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
          <CardGrid rows={group.rows} healthOf={healthOf} iconFor={iconFor} actions={actions} />
        </section>
      ))}
    </div>
  );
}
