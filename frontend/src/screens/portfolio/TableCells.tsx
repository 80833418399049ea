// The table's cells, each drawing what its rule computed.
import { StoreMark } from "../../ui/StoreMark";
import { Chip } from "../../ui/Chip";
import { PhaseChip } from "../../ui/PhaseChip";
import { ReleasePips } from "../../ui/ReleasePips";
import { Skeleton } from "../../ui/Skeleton";
import type { CatalogCell } from "./catalog_cell";
import type { ConfigBadge } from "./config_badge";
import type { NextVersionCell } from "./next_version";
import type { StoreCell } from "./store_cell";

export function StoreCellView({ cell }: { cell: StoreCell }) {
  switch (cell.kind) {
    case "loading":
      return <Skeleton lines={1} />;
    case "note":
      return <span class={`pf-note ${cell.note}`}>{cell.text}</span>;
    case "unreadable":
      return <Chip tone="warn" icon="alert" text={cell.text} title={cell.title} />;
    case "release":
      return (
        <div class="pf-store-cell">
          <span class="pf-version">{cell.release.version}</span>
          <PhaseChip release={cell.release} />
          <ReleasePips progress={cell.progress} />
          {cell.then && <span class="pf-then muted">{cell.then}</span>}
        </div>
      );
  }
}

export function NextVersionView({ cell }: { cell: NextVersionCell }) {
  if (cell.kind === "note") return <span class="pf-note">{cell.text}</span>;
  return (
    <div class="pf-next-cell">
      <span class="pf-version">{cell.version}</span>
      {cell.stores.map((store) => (
        <span key={store.store} class={`pf-next-store tone-${store.tone}`}>
          <StoreMark store={store.store} />
          {store.text}
        </span>
      ))}
    </div>
  );
}

export function CatalogView({ cell }: { cell: CatalogCell }) {
  if (cell.kind === "note") return <span class="pf-note">{cell.text}</span>;
  return (
    <div class="pf-catalog-cell">
      <span>{cell.size}</span>
      <Chip tone={cell.parity.tone} text={cell.parity.text} />
    </div>
  );
}

export function ConfigView({ cell }: { cell: ConfigBadge | string }) {
  if (typeof cell === "string") return <span class="pf-note">{cell}</span>;
  return <Chip tone={cell.tone} text={cell.text} />;
}
