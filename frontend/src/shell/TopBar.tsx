import { useReader } from "../data/progress_hooks";
import { ExportMenu } from "../exports/ExportMenu";
import { page_text } from "../texts/page_text";
import { RefreshAllButton } from "../ui/ReadButtons";
import type { Crumb } from "./breadcrumbs";
import { useNav } from "./nav_context";
import { is_reading } from "./reader_line";
import { useStoresRead } from "./use_stores_read";

function Breadcrumbs({ crumbs }: { crumbs: readonly Crumb[] }) {
  const nav = useNav();
  return (
    <nav class="crumbs" aria-label={page_text("a11y.breadcrumbs")}>
      <ol>
        {crumbs.map((crumb, index) => {
          const last = index === crumbs.length - 1;
          const { target } = crumb;
          return (
            <li key={index}>
              {!last && target !== null ? (
                <button type="button" class="crumb" onClick={() => nav.go(target)}>
                  {crumb.label}
                </button>
              ) : (
                <span class="crumb" aria-current={last ? "page" : undefined}>
                  {crumb.label}
                </span>
              )}
            </li>
          );
        })}
      </ol>
    </nav>
  );
}

export function TopBar({ crumbs }: { crumbs: readonly Crumb[] }) {
  const read = useStoresRead();
  const reading = useReader(is_reading);
  const stamp = reading ? page_text("read.waiting") : read === null ? page_text("top.storesNotRead") : page_text("top.storesRead", { when: read });
  return (
    <header class="top">
      <Breadcrumbs crumbs={crumbs} />
      <span class="top-spacer" />
      {/* It gives way to the crumbs and buttons: cut short, it still tells itself whole on hover. */}
      <span class="top-stamp muted" title={stamp}>
        {stamp}
      </span>
      <RefreshAllButton />
      <ExportMenu />
    </header>
  );
}
