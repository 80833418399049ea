// Daily reach, installs and conversion of one store as an index of each line's own mean, with the
// listing changes from git as events.
import { format_number } from "../../../lib/format";
import { index_to_mean, type GrowthSeries } from "../../../lib/store_data/growth";
import { page_text } from "../../../texts/page_text";
import { format_percent } from "../../../texts/format_percent";
import { INDEX_CHART, index_axis } from "./chart_axes";
import type { GrowthStore } from "./growth_data";
import { LineChart, type ChartEvent, type ChartLine } from "./LineChart";
import { growth_store_name, installs_label, reach_label } from "./store_label";

const count_text = (value: number | null | undefined) => (typeof value === "number" ? format_number(value) : "–");

export function TrafficChart({ store, series }: { store: GrowthStore; series: GrowthSeries }) {
  const lines: ChartLine[] = [
    { label: reach_label(store), values: index_to_mean(series.reach), text: (day) => count_text(series.reach[day]) },
    { label: installs_label(store), values: index_to_mean(series.installs), text: (day) => count_text(series.installs[day]) },
    { label: page_text("gr.conversion"), values: index_to_mean(series.conversion), text: (day) => format_percent(series.conversion[day], 1) },
  ];
  const events: ChartEvent[] = series.events.flatMap((event) => {
    const index = series.dates.indexOf(event.date);
    return index < 0 ? [] : [{ index, date: event.date, subject: event.subject }];
  });
  const index_label = page_text("gr.indexLabel");
  const label = page_text("gr.chartAria", { store: growth_store_name(store) });
  return (
    <LineChart
      label={`${label} (${index_label})`}
      shape={INDEX_CHART}
      axis={index_axis(lines.flatMap((entry) => entry.values))}
      tickText={String}
      dates={series.dates}
      lines={lines}
      baseline={100}
      area
      events={events}
      legendLead={index_label}
      eventsText={page_text("gr.changes", { count: events.length })}
    />
  );
}
