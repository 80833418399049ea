// The tab "prices" of an app folder: every product's price in every territory of both stores, the
// gaps between them, and the price sheet that the owner exports, edits, compares and applies.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useWrite } from "../../../data/write_hook";
import { prices_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import { format_ago } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { ErrorNotice, Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { catalog_summary } from "../catalog/catalog_reads";
import { PriceFigures } from "./PriceFigures";
import { PriceMatrix } from "./PriceMatrix";
import type { CurrentPrices } from "./price_reads";
import { missing_list } from "./price_view";
import { SheetCard } from "./SheetCard";
import { SheetComparisonCard } from "./SheetComparisonCard";
import { TerritoryCard } from "./TerritoryCard";
import { usePriceReads, type PriceReads } from "./use_price_reads";

const CONFIG_HINT = `products: [
  { id: "coins_small", type: "consumable", usd: 0.99 },
]`;

function NoProducts() {
  return (
    <EmptyState
      kind="catalog"
      title={page_text("prices.emptyTitle")}
      text={page_text("prices.emptyText")}
      actions={
        <div class="prices-hint">
          <pre class="prices-hint-code">
            <code>{CONFIG_HINT}</code>
          </pre>
          <span class="muted">{page_text("prices.emptyHint")}</span>
        </div>
      }
    />
  );
}

export function PricesTab({ app }: TabProps) {
  const data = useDataValue();
  const summary = catalog_summary(data.statusFor(app));
  const project = app.project;
  const reads = usePriceReads(app);
  const { current, choice, diff } = reads;
  const [picked, setPicked] = useState<string | null>(null);
  const hook = useWrite(project?.id ?? null);
  const now = page_clock.now();
  register_exports(`prices:${app.key}`, [prices_export(app.name, current.data, now)]);

  if (!summary || project === null) return <Skeleton lines={4} />;
  if ((summary.products ?? 0) + (summary.subscriptions ?? 0) === 0) return <NoProducts />;

  const prices = current.data;
  return (
    <div class="rev-tab prices-tab">
      <SheetCard app={app} project={project} current={current} hook={hook} onCompare={reads.compare} now={now} />
      {choice !== null && (
        <SheetComparisonCard
          choice={choice}
          diff={diff}
          hook={hook}
          now={now}
          after={() => {
            void current.refresh(true);
            void diff.refresh(true);
          }}
        />
      )}
      {current.error && <ErrorNotice error={current.error} keep={prices !== null} />}
      {prices ? (
        <PriceViews prices={prices} reads={reads} now={now} stores={summary} picked={picked} onPick={setPicked} />
      ) : current.loading ? (
        <Skeleton lines={6} block />
      ) : current.unusable ? (
        <UnusableNotice />
      ) : (
        <NotRead onRead={() => void current.refresh(true)} />
      )}
    </div>
  );
}

interface PriceViewsProps {
  prices: CurrentPrices;
  reads: PriceReads;
  now: number;
  stores: { apple?: unknown; play?: unknown };
  picked: string | null;
  onPick(product: string): void;
}

/** The prices read: their figures, the matrix, one product's territories, what no store has yet. */
function PriceViews({ prices, reads, now, stores, picked, onPick }: PriceViewsProps) {
  const { current, withAutomatic } = reads;
  const when = current.at ? format_ago(current.at, now) : null;
  const missing = missing_list(prices.missing);
  const products = prices.products ?? [];
  const product = picked !== null && products.includes(picked) ? picked : (products[0] ?? null);
  return (
    <>
      <PriceFigures prices={prices} withAutomatic={withAutomatic} />
      <PriceMatrix
        prices={prices}
        when={when}
        current={current}
        withAutomatic={withAutomatic}
        onAutomatic={reads.toggleAutomatic}
        onPick={onPick}
      />
      {product !== null && (
        <TerritoryCard prices={prices} product={product} onProduct={onPick} apple={Boolean(stores.apple)} play={Boolean(stores.play)} />
      )}
      {missing && <Notice tone="warn" text={page_text("prices.missingNote", { list: missing })} />}
    </>
  );
}

function NotRead({ onRead }: { onRead: () => void }) {
  return (
    <EmptyState
      kind="catalog"
      title={page_text("prices.notReadTitle")}
      text={page_text("prices.notReadText")}
      actions={
        <button type="button" class="btn btn-primary" onClick={onRead}>
          <Icon name="refresh" />
          {page_text("prices.readNow")}
        </button>
      }
    />
  );
}
