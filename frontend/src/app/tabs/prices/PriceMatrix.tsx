// "Products x key territories": both stores' prices per product in the ten key territories, with
// the gaps worth a look.
import clsx from "clsx";
import { useDataValue } from "../../../data/data_provider";
import type { ReadView } from "../../../data/read_hooks";
import { display_cut } from "../../../lib/display_cut";
import { format_money, MISSING } from "../../../lib/format";
import { price_grid, type CellPrice, type PriceCell } from "../../../lib/store_data/prices";
import { copy_with_toast } from "../../../menus/app_actions";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { drawn_rows, MoreRows } from "../../../ui/MoreRows";
import { ReadControl } from "../../../ui/ReadControl";
import { Section } from "../../../ui/Section";
import type { CurrentPrices } from "./price_reads";
import { GAP_SHOWN_PCT, matrix_gap } from "./price_view";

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
      <div class="rev-table-wrap">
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
              <tr
                key={row.product}
                class="price-matrix-row"
                onClick={() => onPick(row.product)}
                {...attach(
                  () => [
                    { label: page_text("cm.showPerRegion"), icon: "globe", onSelect: () => onPick(row.product) },
                    { label: page_text("cm.copyProductId"), icon: "copy", onSelect: () => void copy_with_toast(data, row.product) },
                  ],
                  `price-row:${row.product}`,
                )}
              >
                <th scope="row">
                  {/* The row's click chooses the product; the button lets the keyboard do the same. */}
                  <button type="button" class="btn btn-ghost btn-sm mono-id">
                    {display_cut(row.product)}
                  </button>
                </th>
                {grid.regions.map((region) => (
                  <td key={region} class="price-cell">
                    <PriceLines cell={row.cells[region]} />
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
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
