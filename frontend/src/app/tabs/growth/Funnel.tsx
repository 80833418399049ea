// The store funnel: reach, installs and conversion over the window, each against the days before.
import { format_number, MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { format_percent } from "../../../texts/format_percent";
import { Stat } from "../../../ui/Stat";
import type { FunnelFigures } from "./funnel";
import type { GrowthStore } from "./growth_data";
import { installs_label, reach_label } from "./store_label";

const one_decimal = (value: number) => format_number(value, 1);

export function Funnel({ store, figures, days }: { store: GrowthStore; figures: FunnelFigures; days: number }) {
  const half = figures.half;
  const change_sub = half === 0 ? page_text("gr.daysN", { count: days }) : page_text("gr.days", { count: half });
  const points_sub = half === 0 ? page_text("gr.conversionSub") : page_text("v2ins.gPts", { count: half });
  const counts = [
    { label: reach_label(store), value: figures.reach, change: figures.reachChange },
    { label: installs_label(store), value: figures.installs, change: figures.installsChange },
  ];
  return (
    <section class="gr-funnel" aria-label={page_text("v2ins.gFunnel")}>
      <h4 class="gr-heading">{page_text("v2ins.gFunnel")}</h4>
      <div class="gr-tiles">
        {counts.map((count) => (
          <Stat key={count.label} label={count.label} value={count.value === null ? MISSING : format_number(count.value)} delta={count.change} format={one_decimal} sub={change_sub} />
        ))}
        <Stat label={page_text("gr.conversion")} value={format_percent(figures.conversion, 1)} delta={figures.conversionPoints} format={one_decimal} sub={points_sub} />
      </div>
      <p class="muted gr-window">
        {page_text("gr.daysN", { count: days })} · {page_text("gr.conversionSub")}
      </p>
    </section>
  );
}
