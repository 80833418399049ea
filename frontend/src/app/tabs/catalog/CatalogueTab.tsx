// The tab "catalog" of an app folder: the config's products and subscriptions against both stores,
// with the actions that create them there and push the owner's price changes.
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import { catalog_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import { format_ago } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { catalog_items } from "../../../lib/store_data/catalog";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { ErrorNotice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { CatalogActions } from "./CatalogActions";
import { CatalogFigures } from "./CatalogFigures";
import { catalog_summary, read_catalog_diff, status_stores } from "./catalog_reads";
import { ParityMatrix } from "./ParityMatrix";
import { PriceGaps } from "./PriceGaps";

export function CatalogueTab({ app }: TabProps) {
  const data = useDataValue();
  const status = data.statusFor(app);
  const summary = catalog_summary(status);
  const project = app.project?.id ?? null;
  const diff = useRead(app.target, "catalog.diff", { network: true, skip: project === null, shape: read_catalog_diff });
  const hook = useWrite(project);
  const now = page_clock.now();
  register_exports(`catalog:${app.key}`, [catalog_export(app.name, diff.data, now)]);

  if (!summary || project === null) return <Skeleton lines={4} />;
  const items = catalog_items(summary, diff.data);
  if (items.length === 0) {
    return <EmptyState kind="catalog" title={page_text("cat.emptyTitle")} text={page_text("cat.emptyText")} />;
  }
  const compared = diff.data !== null;
  const when = compared && diff.at ? format_ago(diff.at, now) : null;
  const reread = () => void diff.refresh(true);
  return (
    <div class="rev-tab catalog-tab">
      <CatalogFigures summary={summary} items={items} gaps={diff.data?.parity?.length ?? 0} compared={compared} when={when} reading={diff.loading} />
      {diff.error && <ErrorNotice error={diff.error} keep={compared} />}
      {diff.unusable && <UnusableNotice />}
      <CatalogActions app={app} project={project} summary={summary} stores={status_stores(status)} hook={hook} after={reread} />
      <ParityMatrix app={app} config={summary} items={items} diff={diff} when={when} />
      <PriceGaps gaps={diff.data?.parity ?? []} />
    </div>
  );
}
