// The prices tab's two reads: the current prices (with or without the automatic ones) and the
// comparison with a price sheet the owner chose.
import { useState } from "preact/hooks";
import { useRead, type ReadView } from "../../../data/read_hooks";
import type { AppRecord } from "../../../lib/app_record";
import { read_current_prices, type CurrentPrices } from "./price_reads";
import { current_price_args } from "./price_view";
import { read_sheet_diff, type SheetChoice, type SheetDiff } from "./sheet_comparison";

export interface PriceReads {
  current: ReadView<CurrentPrices>;
  withAutomatic: boolean;
  toggleAutomatic(ticked: boolean): void;
  choice: SheetChoice;
  diff: ReadView<SheetDiff>;
  /** Compares with a sheet; the same sheet again reads its comparison anew. */
  compare(next: Exclude<SheetChoice, null>): void;
}

export function usePriceReads(app: AppRecord): PriceReads {
  const skip = app.project === null;
  const [withAutomatic, setWithAutomatic] = useState(true);
  // Once the box was changed by hand, the other read is the user's request, not an automatic one.
  const [boxChanged, setBoxChanged] = useState(false);
  const [choice, setChoice] = useState<SheetChoice>(null);
  const current = useRead(app.target, "prices.current", {
    args: current_price_args(withAutomatic),
    shape: read_current_prices,
    network: !boxChanged,
    skip,
  });
  // The user asked for this comparison: it reads whenever the choice changes, fresh or not.
  const diff = useRead(app.target, "prices.diff", { args: choice ?? {}, skip: skip || choice === null, shape: read_sheet_diff });
  return {
    current,
    withAutomatic,
    toggleAutomatic: (ticked) => {
      setBoxChanged(true);
      setWithAutomatic(ticked);
    },
    choice,
    diff,
    compare: (next) => {
      if (JSON.stringify(next) === JSON.stringify(choice)) void diff.refresh(true);
      else setChoice(next);
    },
  };
}
