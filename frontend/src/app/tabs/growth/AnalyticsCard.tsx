// Store traffic from the folder's snapshots: the funnel, the daily index chart with the listing
// changes, and each change beside the conversion before and after it.
import { useState } from "preact/hooks";
import type { ReadView } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { growth_series } from "../../../lib/store_data/growth";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { ErrorNotice } from "../../../ui/Notice";
import { SegmentedControl } from "../../../ui/SegmentedControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { memo } from "../../../ui/memo";
import { WriteButton } from "../../write/WriteButton";
import { says_no_snapshots, type StoreSides } from "./analytics_view";
import { effect_rows } from "./effects";
import { EffectsTable } from "./EffectsTable";
import { funnel_figures } from "./funnel";
import { Funnel } from "./Funnel";
import type { AnalyticsCompare, GrowthStore } from "./growth_data";
import { growth_store_name } from "./store_label";
import { TrafficChart } from "./TrafficChart";

export interface AnalyticsCardProps {
  read: ReadView<AnalyticsCompare>;
  hook: WriteHook;
  sides: StoreSides;
  stores: readonly GrowthStore[];
  /** The sentence about Google Play's reports bucket, when the config lacks one. */
  bucketHint: string | null;
}

const with_hint = (text: string, hint: string | null) => (hint ? `${text} ${hint}` : text);

function Actions({ hook, sides, stores, store, choose }: Pick<AnalyticsCardProps, "hook" | "sides" | "stores"> & { store: GrowthStore; choose: (store: GrowthStore) => void }) {
  return (
    <>
      {stores.length > 1 && (
        <SegmentedControl
          label={page_text("gr.analytics")}
          value={store}
          options={stores.map((value) => ({ value, label: growth_store_name(value) }))}
          onChange={choose}
        />
      )}
      {sides.apple && (
        <WriteButton
          action={{ method: "analytics.setup", args: {}, title: page_text("gr.setup"), done: page_text("gr.setupDone") }}
          hook={hook}
          icon="play"
          label={page_text("gr.setup")}
          hint={page_text("gr.setupHint")}
        />
      )}
      <WriteButton
        action={{ method: "analytics.snapshot", args: {}, title: page_text("gr.snapshot"), done: page_text("gr.snapshotDone") }}
        hook={hook}
        icon="download"
        label={page_text("gr.snapshot")}
        hint={page_text("gr.snapshotHint")}
        primary
      />
    </>
  );
}

function Unread({ read, bucketHint }: Pick<AnalyticsCardProps, "read" | "bucketHint">) {
  if (read.error && says_no_snapshots(read.error)) {
    return <EmptyState kind="pulse" title={page_text("gr.noneTitle")} text={with_hint(page_text("gr.noneText"), bucketHint)} compact />;
  }
  if (read.error) return <ErrorNotice error={read.error} />;
  return read.unusable ? <UnusableNotice /> : <Skeleton lines={4} block />;
}

// The page draws again at every step of any read; the series, funnel, chart and changes of an answer
// are worked out again only when the answer or the store changes.
const StoreDays = memo(function StoreDays({ data, store, bucketHint }: { data: AnalyticsCompare; store: GrowthStore; bucketHint: string | null }) {
  const series = growth_series(data, store);
  const days = series.dates.length;
  if (days === 0) {
    const reason = data.errors?.[store] || page_text("gr.noDataText");
    return <EmptyState kind="pulse" title={page_text("gr.noDataTitle", { store: growth_store_name(store) })} text={with_hint(reason, bucketHint)} compact />;
  }
  return (
    <>
      <Funnel store={store} figures={funnel_figures(series)} days={days} />
      {days > 1 ? <TrafficChart store={store} series={series} /> : <p class="muted">{page_text("gr.oneDay")}</p>}
      <EffectsTable rows={effect_rows(data.effects, store)} />
      <p class="muted small gr-note">{page_text("gr.reading")}</p>
    </>
  );
});

export function AnalyticsCard({ read, hook, sides, stores, bucketHint }: AnalyticsCardProps) {
  const [choice, set_choice] = useState<GrowthStore | null>(null);
  const store = choice !== null && stores.includes(choice) ? choice : (stores[0] ?? (sides.apple ? "apple" : "play"));
  const data = read.data;
  const sub =
    data && typeof data.snapshots === "number"
      ? page_text("gr.analyticsSub", { count: data.snapshots, since: format_date(data.since ?? undefined, page_clock.now()) })
      : page_text("gr.analyticsSubNone");
  return (
    <Card
      title={page_text("gr.analytics")}
      icon="chart"
      sub={sub}
      actions={<Actions hook={hook} sides={sides} stores={stores} store={store} choose={set_choice} />}
    >
      {data === null ? <Unread read={read} bucketHint={bucketHint} /> : <StoreDays data={data} store={store} bucketHint={bucketHint} />}
      {data !== null && read.error && <ErrorNotice error={read.error} keep />}
    </Card>
  );
}
