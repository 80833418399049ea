import type { ReviewFilter } from "../../../lib/store_data/reviews";
import { page_text } from "../../../texts/page_text";
import { Icon } from "../../../ui/Icon";
import { KeyCaps } from "../../../ui/KeyCaps";
import { SegmentedControl } from "../../../ui/SegmentedControl";
import { Toolbar } from "../../../ui/Toolbar";

interface ReviewFilterBarProps {
  filter: ReviewFilter;
  change: (patch: Partial<ReviewFilter>) => void;
  shown: number;
}

export function ReviewFilterBar({ filter, change, shown }: ReviewFilterBarProps) {
  return (
    <Toolbar label={page_text("reviews.filter")}>
      <label class="rv-search">
        <Icon name="search" />
        <input
          type="search"
          value={filter.query}
          placeholder={page_text("reviews.search")}
          aria-label={page_text("reviews.search")}
          onInput={(event) => change({ query: event.currentTarget.value })}
        />
      </label>
      <SegmentedControl<ReviewFilter["store"]>
        label={page_text("reviews.store")}
        value={filter.store}
        onChange={(store) => change({ store })}
        options={[
          { value: "all", label: page_text("reviews.all") },
          { value: "apple", label: "App Store" },
          { value: "play", label: "Google Play" },
        ]}
      />
      <label class="rv-only">
        <input type="checkbox" checked={filter.unanswered} onChange={(event) => change({ unanswered: event.currentTarget.checked })} />
        {page_text("reviews.onlyUnanswered")}
      </label>
      <span class="rv-keys" title={page_text("reviews.keysHint")}>
        <KeyCaps keys={["J", "K", "R", "C", "O"]} />
      </span>
      <span class="muted rv-shown" role="status">
        {page_text("reviews.shown", { count: shown })}
      </span>
    </Toolbar>
  );
}
