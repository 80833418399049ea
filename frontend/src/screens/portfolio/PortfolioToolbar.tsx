// Search, studio filter, sort, grouping and layout of the portfolio.
import clsx from "clsx";
import type { Studio } from "../../host/host_records";
import { format_number } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { SegmentedControl } from "../../ui/SegmentedControl";
import { StudioMark } from "../../ui/StudioMark";
import { Toolbar } from "../../ui/Toolbar";
import type { PortfolioLayout, PortfolioPrefs, PortfolioSort } from "./portfolio_prefs";

export interface PortfolioToolbarProps {
  prefs: PortfolioPrefs;
  /** The studio filter in effect: "all" when the stored one names a removed studio. */
  studio: string;
  change: (patch: Partial<PortfolioPrefs>) => void;
  search: string;
  setSearch: (text: string) => void;
  studios: readonly Studio[];
  counts: ReadonlyMap<string, number>;
}

const SORTS: readonly { value: PortfolioSort; key: string }[] = [
  { value: "attention", key: "portfolio.sortAttention" },
  { value: "recent", key: "portfolio.sortRecent" },
  { value: "name", key: "portfolio.sortName" },
];

function StudioChip({ on, label, count, studio, onClick }: { on: boolean; label: string; count: number; studio?: Studio; onClick: () => void }) {
  return (
    <button type="button" class={clsx("pf-studio-chip", on && "on")} aria-pressed={on} onClick={onClick}>
      {studio && <StudioMark studio={studio} />}
      {label}
      <span class="pf-count">{format_number(count)}</span>
    </button>
  );
}

export function PortfolioToolbar({ prefs, studio, change, search, setSearch, studios, counts }: PortfolioToolbarProps) {
  const total = [...counts.values()].reduce((sum, count) => sum + count, 0);
  const without = counts.get("") ?? 0;
  return (
    <Toolbar label={page_text("portfolio.toolbar")}>
      <label class="pf-search">
        <Icon name="search" />
        <input
          type="search"
          value={search}
          placeholder={page_text("portfolio.search")}
          aria-label={page_text("portfolio.search")}
          onInput={(event) => setSearch(event.currentTarget.value)}
        />
      </label>
      <div class="pf-studios" role="group" aria-label={page_text("portfolio.studioFilter")}>
        <StudioChip on={studio === "all"} label={page_text("portfolio.allStudios")} count={total} onClick={() => change({ studio: "all" })} />
        {studios.map((entry) => (
          <StudioChip
            key={entry.id}
            on={studio === entry.id}
            label={entry.name}
            count={counts.get(entry.id) ?? 0}
            studio={entry}
            onClick={() => change({ studio: entry.id })}
          />
        ))}
        {studios.length > 0 && without > 0 && (
          <StudioChip on={studio === "none"} label={page_text("studio.none")} count={without} onClick={() => change({ studio: "none" })} />
        )}
      </div>
      <label class="pf-sort">
        {page_text("portfolio.sort")}
        <select value={prefs.sort} onChange={(event) => change({ sort: event.currentTarget.value as PortfolioSort })}>
          {SORTS.map(({ value, key }) => (
            <option key={value} value={value}>
              {page_text(key)}
            </option>
          ))}
        </select>
      </label>
      {studios.length > 0 && (
        <label class="pf-group">
          <input type="checkbox" checked={prefs.group} onChange={(event) => change({ group: event.currentTarget.checked })} />
          {page_text("portfolio.group")}
        </label>
      )}
      <SegmentedControl<PortfolioLayout>
        label={page_text("pf.layout")}
        value={prefs.layout}
        onChange={(layout) => change({ layout })}
        options={[
          { value: "cards", label: page_text("pf.cards"), icon: "grid" },
          { value: "table", label: page_text("pf.table"), icon: "layers" },
        ]}
      />
    </Toolbar>
  );
}
