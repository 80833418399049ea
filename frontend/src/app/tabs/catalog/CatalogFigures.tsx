import { format_number } from "../../../lib/format";
import type { CatalogItem } from "../../../lib/store_data/catalog";
import { page_text } from "../../../texts/page_text";
import { Figure } from "../../../ui/Figure";
import type { CatalogSummary } from "./catalog_reads";
import { parity_count } from "./parity";

interface CatalogFiguresProps {
  summary: CatalogSummary;
  items: readonly CatalogItem[];
  gaps: number;
  compared: boolean;
  when: string | null;
  reading: boolean;
}

function parity_sub(compared: boolean, when: string | null, reading: boolean): string {
  if (reading) return page_text("read.waiting");
  if (compared) return page_text("cat.parityRead", { when: when ?? "" });
  return page_text("kpi.notRead");
}

export function CatalogFigures({ summary, items, gaps, compared, when, reading }: CatalogFiguresProps) {
  const parity = parity_count(items);
  return (
    <div class="rev-figures">
      <Figure icon="tag" label={page_text("cat.products")} value={format_number(summary.products ?? 0)} sub={page_text("cat.productsSub")} />
      <Figure icon="refresh" label={page_text("cat.subscriptions")} value={format_number(summary.subscriptions ?? 0)} sub={page_text("cat.subsSub")} />
      <Figure
        icon="check"
        label={page_text("cat.parity")}
        value={compared ? `${parity.inParity} / ${parity.configured}` : "–"}
        sub={parity_sub(compared, when, reading)}
        {...(compared ? { tone: parity.tone } : {})}
      />
      <Figure icon="coins" label={page_text("cat.gaps")} value={compared ? format_number(gaps) : "–"} sub={page_text("cat.gapsSub")} />
    </div>
  );
}
