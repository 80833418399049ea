// "Sync the catalog": each store's sync buttons, the owner's price pushes, and the way to the prices.
import type { ComponentChildren } from "preact";
import type { WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { useNav } from "../../../shell/nav_context";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Icon } from "../../../ui/Icon";
import { OwnerAction } from "../../write/OwnerAction";
import { WriteButton } from "../../write/WriteButton";
import type { CatalogSummary } from "./catalog_reads";

interface CatalogActionsProps {
  app: AppRecord;
  project: string;
  summary: CatalogSummary;
  stores: { ios: boolean; android: boolean };
  hook: WriteHook;
  /** Reads the comparison again once a write went through. */
  after: () => void;
}

function sync(method: string, after: () => void) {
  return { method, args: {}, title: page_text("tab.catalog"), done: page_text("act.synced"), after };
}

function Column({ title, children }: { title: string; children: ComponentChildren }) {
  return (
    <div class="catalog-column">
      <h4 class="catalog-column-title">{title}</h4>
      <div class="catalog-column-actions">{children}</div>
    </div>
  );
}

export function CatalogActions({ app, project, summary, stores, hook, after }: CatalogActionsProps) {
  const nav = useNav();
  const products = (summary.products ?? 0) > 0;
  const subscriptions = (summary.subscriptions ?? 0) > 0;
  const price_push = (method: string, label: string) => (
    <OwnerAction
      project={project}
      method={method}
      args={{}}
      label={label}
      icon="coins"
      done={page_text("act.priceDone")}
      lead={page_text("act.priceLead")}
      hint={page_text("act.priceHint")}
      after={after}
    />
  );
  return (
    <Card title={page_text("act.catalogTitle")} icon="package" sub={page_text("act.catalogSub")} foot={<p class="card-foot muted">{page_text("act.catalogNote")}</p>}>
      <div class="catalog-columns">
        {stores.android && (
          <Column title="Google Play">
            <WriteButton hook={hook} action={sync("play.products", after)} icon="tag" label={page_text("act.playProducts")} disabled={!products} />
            <WriteButton hook={hook} action={sync("play.subscriptions", after)} icon="refresh" label={page_text("act.playSubs")} disabled={!subscriptions} />
            {products && price_push("owner.prices_play_products", page_text("act.priceProducts"))}
            {subscriptions && price_push("owner.prices_play_subscriptions", page_text("act.priceSubs"))}
          </Column>
        )}
        {stores.ios && (
          <Column title="App Store">
            <WriteButton hook={hook} action={sync("apple.iap", after)} icon="tag" label={page_text("act.appleIap")} disabled={!products} />
            <WriteButton hook={hook} action={sync("apple.subscriptions", after)} icon="refresh" label={page_text("act.appleSubs")} disabled={!subscriptions} />
            {subscriptions && price_push("owner.prices_apple_subscriptions", page_text("act.priceSubs"))}
          </Column>
        )}
        <Column title={page_text("act.prices")}>
          <button type="button" class="btn btn-sm" onClick={() => nav.go({ screen: "app", appId: app.key, tab: "prices" })}>
            <Icon name="coins" />
            {page_text("cat.openPrices")}
          </button>
          <WriteButton
            hook={hook}
            action={{ method: "prices.export", args: {}, title: page_text("act.pricesExport"), done: page_text("act.pricesExported") }}
            icon="download"
            label={page_text("act.pricesExport")}
          />
          <p class="muted catalog-column-text">{page_text("cat.pricesHere")}</p>
        </Column>
      </div>
    </Card>
  );
}
