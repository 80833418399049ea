// The best-ranked keywords over the rank snapshots, rank 1 at the top.
import { page_text } from "../../../texts/page_text";
import { RANK_CHART, is_rank, rank_axis } from "./chart_axes";
import type { RankLine } from "./aso_view";
import { LineChart } from "./LineChart";

const rank_text = (rank: number | null | undefined) => (is_rank(rank) ? `#${rank}` : page_text("gr.asoNotRanked"));

export function RankChart({ dates, lines }: { dates: readonly string[]; lines: readonly RankLine[] }) {
  return (
    <LineChart
      label={page_text("gr.asoChartAria")}
      shape={RANK_CHART}
      axis={rank_axis(lines.flatMap((line) => line.ranks))}
      tickText={(tick) => `#${tick}`}
      dates={dates}
      lines={lines.map((line) => ({ label: `${line.keyword} (${line.storefront})`, values: line.ranks, text: (day) => rank_text(line.ranks[day]) }))}
      downwards
      dots
    />
  );
}
