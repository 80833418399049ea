// The current prices as the tab reads them: the price data of the store helpers with the products
// not on a store yet and where the folder's price sheet is.
import { list, number, record, record_with, text, unique_list, type Reader } from "../../../lib/answer_shape";
import type { PriceData } from "../../../lib/store_data/prices";
import type { MissingItem } from "./price_view";

export interface CurrentPrices extends PriceData {
  readonly missing?: readonly MissingItem[] | null;
  readonly csv?: string | null;
}

/** Every product in every region on both stores: far more rows than other answers hold. */
export const PRICE_ROWS = 100_000;

const price_rows = list(
  record_with({ product: text, store: text, region: text, currency: text, price: number, kind: text, startDate: text }, ["product", "store", "region", "currency", "price"]),
  PRICE_ROWS,
);

export const read_current_prices: Reader<CurrentPrices> = record({
  // A product named again is the same product: its row would only repeat the first.
  products: unique_list(text, (product) => product),
  rows: price_rows,
  missing: list(record_with({ product: text, store: text }, ["product", "store"])),
  csv: text,
});
