import { page_text } from "../../texts/page_text";

/** What the pips of the store cells mean: one lit pip per stage passed. */
export function PipLegend() {
  return (
    <span class="pf-legend muted">
      <span class="pips" aria-hidden="true">
        <span class="pip on" />
      </span>
      {page_text("legend.done")}
      <span class="pf-legend-stages">{page_text("legend.stages")}</span>
    </span>
  );
}
