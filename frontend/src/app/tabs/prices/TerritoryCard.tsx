// One product in every territory, searchable by region or currency.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { format_money } from "../../../lib/format";
import { price_cells, type PriceCell } from "../../../lib/store_data/prices";
import { copy_with_toast } from "../../../menus/app_actions";
import type { MenuList } from "../../../menus/menu_entry";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import type { CurrentPrices } from "./price_reads";
import { price_text } from "./PriceMatrix";
import { search_cells, territory_gap } from "./price_view";
import { display_cut } from "../../../lib/display_cut";
import { TableScroll } from "../../../ui/TableScroll";

interface TerritoryCardProps {
  prices: CurrentPrices;
  product: string;
  onProduct: (product: string) => void;
  /** Which stores the app sells on: a store it lacks gets no columns. */
  apple: boolean;
  play: boolean;
}

function GapCell({ cell }: { cell: PriceCell }) {
  const gap = territory_gap(cell);
  if (gap.kind === "gap") return <Chip tone={gap.tone} text={gap.text} />;
  if (gap.kind === "other-currency") return <span class="muted">{page_text("prices.otherCurrency")}</span>;
  return <>–</>;
}

function AppleCell({ cell }: { cell: PriceCell }) {
  return (
    <>
      {price_text(cell.apple)}
      {cell.scheduled && (
        <div class="muted price-scheduled">
          {page_text("prices.scheduled", {
            date: cell.scheduled.startDate ?? "",
            price: format_money(cell.scheduled.price, cell.scheduled.currency),
          })}
        </div>
      )}
    </>
  );
}

function cell_menu(cell: PriceCell, copy: (text: string) => void): MenuList {
  return [
    cell.apple && { label: page_text("cm.copyPriceOf", { store: "App Store" }), icon: "copy", onSelect: () => copy(price_text(cell.apple)) },
    cell.play && { label: page_text("cm.copyPriceOf", { store: "Google Play" }), icon: "copy", onSelect: () => copy(price_text(cell.play)) },
    { label: page_text("cm.copyRegion"), icon: "globe", onSelect: () => copy(cell.region) },
  ];
}

export function TerritoryCard({ prices, product, onProduct, apple, play }: TerritoryCardProps) {
  const data = useDataValue();
  const attach = useContextMenu();
  const [query, setQuery] = useState("");
  const cells = price_cells(prices, product);
  const shown = search_cells(cells, query);
  const copy = (text: string) => void copy_with_toast(data, text);
  return (
    <Card
      title={page_text("prices.perRegion", { product: display_cut(product) })}
      icon="globe"
      sub={page_text("prices.perRegionSub", { count: cells.length })}
      actions={<TerritoryChoice products={prices.products ?? []} product={product} onProduct={onProduct} query={query} onQuery={setQuery} />}
      pad={false}
    >
      <TableScroll class="rev-table-wrap prices-territories">
        <table class="rev-table">
          <thead>
            <tr>
              <th scope="col">{page_text("col.region")}</th>
              {apple && <th scope="col">App Store</th>}
              {apple && <th scope="col">{page_text("prices.colKind")}</th>}
              {play && <th scope="col">Google Play</th>}
              <th scope="col">{page_text("col.priceGap")}</th>
            </tr>
          </thead>
          <tbody>
            {shown.map((cell) => (
              <tr key={cell.region} {...attach(() => cell_menu(cell, copy), `territory:${product}:${cell.region}`)}>
                <TerritoryCells cell={cell} apple={apple} play={play} />
              </tr>
            ))}
          </tbody>
        </table>
      </TableScroll>
    </Card>
  );
}

interface TerritoryChoiceProps {
  products: readonly string[];
  product: string;
  onProduct: (product: string) => void;
  query: string;
  onQuery: (query: string) => void;
}

/** Which product, and the search of its territories. */
function TerritoryChoice({ products, product, onProduct, query, onQuery }: TerritoryChoiceProps) {
  return (
    <>
      <label class="prices-field">
        <span class="visually-hidden">{page_text("col.item")}</span>
        <select value={product} onChange={(event) => onProduct(event.currentTarget.value)}>
          {products.map((id) => (
            <option key={id} value={id}>
              {display_cut(id)}
            </option>
          ))}
        </select>
      </label>
      <input
        type="search"
        class="prices-search"
        aria-label={page_text("prices.searchRegion")}
        placeholder={page_text("prices.searchRegion")}
        value={query}
        onInput={(event) => onQuery(event.currentTarget.value)}
      />
    </>
  );
}

function TerritoryCells({ cell, apple, play }: { cell: PriceCell; apple: boolean; play: boolean }) {
  return (
    <>
      <td>
        <code>{display_cut(cell.region)}</code>
      </td>
      {apple && (
        <td class="num">
          <AppleCell cell={cell} />
        </td>
      )}
      {apple && <td>{cell.apple && <Chip tone="outline" text={page_text(cell.apple.kind === "auto" ? "prices.auto" : "prices.manual")} />}</td>}
      {play && <td class="num">{price_text(cell.play)}</td>}
      <td>
        <GapCell cell={cell} />
      </td>
    </>
  );
}
