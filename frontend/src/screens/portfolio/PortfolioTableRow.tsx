import { memo } from "../../ui/memo";
import type { ContextMenuProps } from "../../menus/use_context_menu";
import { AppIcon } from "../../ui/AppIcon";
import { StoreOnlyTag } from "../../ui/Chip";
import { catalog_cell } from "./catalog_cell";
import { config_cell } from "./config_badge";
import { crash_line } from "./crash_line";
import { CrashRate } from "./CrashRate";
import { next_version_cell } from "./next_version";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioRow } from "./portfolio_row";
import { shown_name, store_id } from "./row_identity";
import { store_cell } from "./store_cell";
import { CatalogView, ConfigView, NextVersionView, StoreCellView } from "./TableCells";
import type { AppActions } from "./use_app_actions";

export interface PortfolioTableRowProps {
  row: PortfolioRow;
  icon: string | null;
  health: CachedHealth | null;
  actions: AppActions;
  menu: ContextMenuProps;
}

/** Drawn again only when one of its props changes: its row keeps its identity while the app's data does. */
export const PortfolioTableRow = memo(function PortfolioTableRow({ row, icon, health, actions, menu }: PortfolioTableRowProps) {
  const name = shown_name(row);
  const id = store_id(row);
  return (
    <tr class="pf-row" data-key={row.app.key} onClick={() => actions.open(row.app, "releases")} {...menu}>
      <th scope="row" class="pf-app-cell">
        <div class="pf-app">
          <AppIcon name={name} image={icon} class="pf-row-icon" />
          <span class="pf-app-names">
            {/* The keyboard's way into the row: Enter clicks the button, and the click reaches the row. */}
            <button type="button" class="pf-row-name">
              {name}
            </button>
            <span class="pf-app-id">
              {id && <code class="mono-id" title={id}>{id}</code>}
              {!row.app.project && <StoreOnlyTag />}
            </span>
          </span>
        </div>
      </th>
      <td>
        <StoreCellView cell={store_cell(row, "ios")} />
      </td>
      <td>
        <StoreCellView cell={store_cell(row, "android")} />
      </td>
      <td>
        <NextVersionView cell={next_version_cell(row)} />
      </td>
      <td>
        <CrashRate line={crash_line(row, health)} />
      </td>
      <td>
        <CatalogView cell={catalog_cell(row)} />
      </td>
      <td>
        <ConfigView cell={config_cell(row)} />
      </td>
    </tr>
  );
});
