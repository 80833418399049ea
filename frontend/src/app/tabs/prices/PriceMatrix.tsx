// "Products x key territories": both stores' prices per product in the ten key territories, with
// the gaps worth a look.
import clsx from "clsx";
import { useDataValue } from "../../../data/data_provider";
import type { ReadView } from "../../../data/read_hooks";
import { format_money, MISSING } from "../../../lib/format";
import { price_grid, type CellPrice, type PriceCell, type PriceGrid } from "../../../lib/store_data/prices";
import { copy_with_toast } from "../../../menus/app_actions";
import type { MenuList } from "../../../menus/menu_entry";
import { useContextMenu, type ContextMenuProps } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { drawn_rows, MoreRows } from "../../../ui/MoreRows";
import { ReadControl } from "../../../ui/ReadControl";
import { Section } from "../../../ui/Section";
import type { CurrentPrices } from "./price_reads";
import { GAP_SHOWN_PCT, matrix_gap } from "./price_view";
import { display_cut } from "../../../lib/display_cut";
import { TableScroll } from "../../../ui/TableScroll";

interface PriceMatrixProps {
  prices: CurrentPrices;
  current: ReadView<CurrentPrices>;
  when: string | null;
  withAutomatic: boolean;
  onAutomatic: (ticked: boolean) => void;
  /** Chooses the product of the territory card. */
  onPick: (product: string) => void;
}

export const price_text = (price: CellPrice | null) => (price ? format_money(price.price, price.currency) : MISSING);

function PriceLines({ cell }: { cell: PriceCell | undefined }) {
  const apple = cell?.apple ?? null;
  const gap = matrix_gap(cell?.gapPct ?? null);
  return (
    <>
      <span
        class={clsx("price-line", apple?.kind === "auto" && "price-auto")}
        {...(apple ? { title: page_text(apple.kind === "auto" ? "prices.auto" : "prices.manual") } : {})}
      >
        {price_text(apple)}
      </span>
      <span class="price-line">{price_text(cell?.play ?? null)}</span>
      {gap && <Chip tone={gap.tone} text={gap.text} />}
    </>
  );
}

export function PriceMatrix({ prices, current, when, withAutomatic, onAutomatic, onPick }: PriceMatrixProps) {
  const data = useDataValue();
  const attach = useContextMenu();
  const grid = price_grid(prices);
  const menu_of = (product: string): MenuList => [
    { label: page_text("cm.showPerRegion"), icon: "globe", onSelect: () => onPick(product) },
    { label: page_text("cm.copyProductId"), icon: "copy", onSelect: () => void copy_with_toast(data, product) },
  ];
  return (
    <Section
      title={page_text("prices.overview")}
      icon="grid"
      {...(when ? { sub: page_text("common.readWhen", { when }) } : {})}
      pad={false}
      actions={
        <>
          <label class="prices-auto-box">
            <input type="checkbox" checked={withAutomatic} onChange={(event) => onAutomatic(event.currentTarget.checked)} />
            {page_text("prices.withAuto")}
          </label>
          <ReadControl state={current} />
        </>
      }
    >
      <TableScroll class="rev-table-wrap">
        <table class="rev-table price-matrix">
          <thead>
            <tr>
              <th scope="col">{page_text("col.item")}</th>
              {grid.regions.map((region) => (
                <th key={region} scope="col">
                  <code>{display_cut(region)}</code>
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {drawn_rows(grid.rows).map((row) => (
              <ProductRow key={row.product} row={row} regions={grid.regions} onPick={onPick} menu={attach(() => menu_of(row.product), `price-row:${row.product}`)} />
            ))}
          </tbody>
        </table>
      </TableScroll>
      <MoreRows total={grid.rows.length} />
      <div class="prices-legend muted">
        <span>App Store</span>
        <span>Google Play</span>
        <span class="price-auto">{page_text("prices.autoLegend")}</span>
        <span>{page_text("prices.gapLegend", { pct: GAP_SHOWN_PCT })}</span>
      </div>
    </Section>
  );
}

interface ProductRowProps {
  row: PriceGrid["rows"][number];
  regions: PriceGrid["regions"];
  onPick: (product: string) => void;
  menu: ContextMenuProps;
}

/** One product's prices in the key territories; a click or its menu shows it per territory. */
function ProductRow({ row, regions, onPick, menu }: ProductRowProps) {
  return (
    <tr class="price-matrix-row" onClick={() => onPick(row.product)} {...menu}>
      <th scope="row">
        {/* The row's click chooses the product; the button lets the keyboard do the same. */}
        <button type="button" class="btn btn-ghost btn-sm mono-id">
          {display_cut(row.product)}
        </button>
      </th>
      {regions.map((region) => (
        <td key={region} class="price-cell">
          <PriceLines cell={row.cells[region]} />
        </td>
      ))}
    </tr>
  );
}
