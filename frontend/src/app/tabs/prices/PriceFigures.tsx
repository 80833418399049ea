import { format_number } from "../../../lib/format";
import { price_summary } from "../../../lib/store_data/prices";
import { page_text } from "../../../texts/page_text";
import { Figure } from "../../../ui/Figure";
import type { CurrentPrices } from "./price_reads";
import { GAP_SHOWN_PCT, missing_list } from "./price_view";

export function PriceFigures({ prices, withAutomatic }: { prices: CurrentPrices; withAutomatic: boolean }) {
  const summary = price_summary(prices, GAP_SHOWN_PCT);
  return (
    <div class="rev-figures">
      <Figure icon="tag" label={page_text("prices.kProducts")} value={format_number(summary.products)} sub={page_text("prices.kProductsSub", { count: summary.rows })} />
      <Figure
        icon="globe"
        label={page_text("prices.kRegions")}
        value={format_number(summary.regions)}
        sub={page_text(withAutomatic ? "prices.kRegionsAuto" : "prices.kRegionsManual")}
      />
      <Figure
        icon="coins"
        label={page_text("prices.kGaps")}
        value={format_number(summary.gaps)}
        sub={page_text("prices.kGapsSub", { pct: GAP_SHOWN_PCT })}
        {...(summary.gaps > 0 ? { tone: "warn" as const } : {})}
      />
      <Figure
        icon="alert"
        label={page_text("prices.kMissing")}
        value={format_number(summary.missing)}
        sub={summary.missing > 0 ? missing_list(prices.missing) : page_text("prices.kMissingNone")}
        {...(summary.missing > 0 ? { tone: "bad" as const } : {})}
      />
    </div>
  );
}
