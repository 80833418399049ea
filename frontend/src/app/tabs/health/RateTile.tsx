// One of Google Play's two rates against its bad-behaviour threshold: where it stands, its 28-day
// figure and the daily line under the threshold.
import { format_date } from "../../../lib/format";
import type { HealthSeries } from "../../../lib/store_data/health";
import { format_percent } from "../../../texts/format_percent";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Sparkline } from "../../../ui/Sparkline";
import { threshold_key } from "./health_tiles";

export function RateTile({ title, series, now }: { title: string; series: HealthSeries; now: number }) {
  const { dates, values, current, threshold, tone } = series;
  const first = dates[0];
  const last = dates.at(-1);
  const middle = dates[Math.floor((dates.length - 1) / 2)];
  return (
    <div class={`health-tile tone-${tone}`}>
      <div class="health-tile-head">
        <h3 class="health-tile-title">{title}</h3>
        <Chip tone={tone} text={page_text(threshold_key(tone))} />
      </div>
      <div class="health-tile-value">{format_percent(current, 2)}</div>
      <div class="health-tile-sub">{page_text("health.current28")}</div>
      <Sparkline
        values={values}
        dates={dates}
        threshold={threshold}
        tone={tone}
        label={page_text("health.chartAria", { metric: title, value: format_percent(current, 2) })}
      />
      {dates.length > 0 && (
        <div class="health-axis" aria-hidden="true">
          <span>{format_date(first, now)}</span>
          <span>{format_date(middle, now)}</span>
          <span>{format_date(last, now)}</span>
        </div>
      )}
      <div class="health-legend">
        <span class="health-legend-daily">{page_text("health.daily")}</span>
        <span class="health-legend-threshold">{page_text("health.threshold", { value: format_percent(threshold, 2) })}</span>
        {first !== undefined && last !== undefined && (
          <span>{page_text("health.window", { from: format_date(first, now), to: format_date(last, now) })}</span>
        )}
      </div>
    </div>
  );
}
