// The current prices as the tab reads them: the price data of the store helpers with the products
// not on a store yet and where the folder's price sheet is.
import type { PriceData } from "../../../lib/store_data/prices";
import type { MissingItem } from "./price_view";

export interface CurrentPrices extends PriceData {
  readonly missing?: readonly MissingItem[] | null;
  readonly csv?: string | null;
}
