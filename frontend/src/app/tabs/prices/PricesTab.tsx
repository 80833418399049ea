// The tab "prices" of an app folder: every product's price in every territory of both stores, the
// gaps between them, and the price sheet that the owner exports, edits, compares and applies.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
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
import type { TabProps } from "../../tab_props";
import { catalog_summary } from "../catalog/catalog_reads";
import { PriceFigures } from "./PriceFigures";
import { PriceMatrix } from "./PriceMatrix";
import { read_current_prices } from "./price_reads";
import { current_price_args, missing_list } from "./price_view";
import { SheetCard } from "./SheetCard";
import { SheetComparisonCard } from "./SheetComparisonCard";
import { read_sheet_diff, type SheetChoice } from "./sheet_comparison";
import { TerritoryCard } from "./TerritoryCard";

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
  const [withAutomatic, setWithAutomatic] = useState(true);
  // Once the box was changed by hand, the other read is the user's request, not an automatic one.
  const [boxChanged, setBoxChanged] = useState(false);
  const [choice, setChoice] = useState<SheetChoice>(null);
  const [picked, setPicked] = useState<string | null>(null);
  const current = useRead(app.target, "prices.current", {
    args: current_price_args(withAutomatic),
    shape: read_current_prices,
    network: !boxChanged,
    skip: project === null,
  });
  // The user asked for this comparison: it reads whenever the choice changes, fresh or not.
  const diff = useRead(app.target, "prices.diff", { args: choice ?? {}, skip: project === null || choice === null, shape: read_sheet_diff });
  const hook = useWrite(project?.id ?? null);
  const now = page_clock.now();
  register_exports(`prices:${app.key}`, [prices_export(app.name, current.data, now)]);

  if (!summary || project === null) return <Skeleton lines={4} />;
  if ((summary.products ?? 0) + (summary.subscriptions ?? 0) === 0) return <NoProducts />;

  const compare = (next: Exclude<SheetChoice, null>) => {
    if (JSON.stringify(next) === JSON.stringify(choice)) void diff.refresh(true);
    else setChoice(next);
  };
  const toggle_automatic = (ticked: boolean) => {
    setBoxChanged(true);
    setWithAutomatic(ticked);
  };
  const when = current.at ? format_ago(current.at, now) : null;
  const prices = current.data;
  const missing = missing_list(prices?.missing);
  const products = prices?.products ?? [];
  const product = picked !== null && products.includes(picked) ? picked : (products[0] ?? null);
  return (
    <div class="rev-tab prices-tab">
      <SheetCard app={app} project={project} current={current} hook={hook} onCompare={compare} now={now} />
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
        <>
          <PriceFigures prices={prices} withAutomatic={withAutomatic} />
          <PriceMatrix
            prices={prices}
            when={when}
            current={current}
            withAutomatic={withAutomatic}
            onAutomatic={toggle_automatic}
            onPick={setPicked}
          />
          {product !== null && (
            <TerritoryCard prices={prices} product={product} onProduct={setPicked} apple={Boolean(summary.apple)} play={Boolean(summary.play)} />
          )}
          {missing && <Notice tone="warn" text={page_text("prices.missingNote", { list: missing })} />}
        </>
      ) : current.loading ? (
        <Skeleton lines={6} block />
      ) : (
        <EmptyState
          kind="catalog"
          title={page_text("prices.notReadTitle")}
          text={page_text("prices.notReadText")}
          actions={
            <button type="button" class="btn btn-primary" onClick={() => void current.refresh(true)}>
              <Icon name="refresh" />
              {page_text("prices.readNow")}
            </button>
          }
        />
      )}
    </div>
  );
}
