// One store's listing file: a page per language with its completeness and each field's length; a
// file of thousands of languages draws the pages in and near the view.
import { clsx } from "clsx";
import { MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { window_slots } from "../../../ui/line_window";
import { StoreMark } from "../../../ui/StoreMark";
import { useLineWindow, WHOLE_LIST, type DrawnElements, type LineMetrics } from "../../../ui/use_line_window";
import { STORE_NAMES, type ListingStore } from "../../../lib/listing_checks/finding";
import { completeness_tone, field_gauge, page_chip, page_completeness, page_rows, type ListingRow, type ListingLocale, type StorePage } from "./listings_view";

function CompletenessCircle({ share }: { share: number }) {
  const percent = Math.round(share * 100);
  return (
    <span
      class={clsx("ls-ring", `tone-${completeness_tone(share)}`)}
      role="img"
      aria-label={page_text("lst.completeAria", { percent })}
      style={{ "--ls-share": `${Math.min(100, percent)}%` }}
    >
      {percent >= 100 ? <Icon name="check" /> : `${percent}%`}
    </span>
  );
}

function FieldRow({ row }: { row: ListingRow }) {
  const label = page_text(row.label);
  const { record } = row;
  if (!record) {
    return (
      <div class="ls-gauge-row">
        <span>{label}</span>
        <span class="muted">{MISSING}</span>
      </div>
    );
  }
  const gauge = field_gauge(record);
  return (
    <div class={clsx("ls-gauge-row", gauge.tone && `tone-${gauge.tone}`)} title={gauge.title}>
      <span>{label}</span>
      <span class={clsx("ls-gauge", gauge.faint && "faint")} aria-hidden="true">
        <span class="ls-gauge-fill" style={{ width: `${gauge.fill * 100}%` }} />
      </span>
      <span class="ls-gauge-text">{gauge.text}</span>
    </div>
  );
}

function LocalePage({ store, locale, page }: { store: ListingStore; locale: ListingLocale; page: StorePage }) {
  const chip = page_chip(page);
  return (
    <section class="ls-page" aria-label={`${STORE_NAMES[store]} ${locale.lang} (${page.code})`}>
      <header class="ls-page-head">
        <strong>{locale.lang}</strong>
        <code>{page.code}</code>
        {locale.rtl && <Chip tone="info" text="RTL" />}
        {chip?.tone === "bad" && <Chip tone="bad" text={page_text("v2lst.toFix", { count: chip.count })} />}
        {chip?.tone === "ok" && <Chip tone="ok" text={page_text("v2lst.ready")} />}
        <CompletenessCircle share={page_completeness(page)} />
      </header>
      {page_rows(store, page).map((row) => (
        <FieldRow key={row.field} row={row} />
      ))}
    </section>
  );
}

interface PageOfLocale {
  locale: ListingLocale;
  page: StorePage;
}

// A page of seven fields at a wide card's three columns, until one is drawn and measured.
const PAGE_ESTIMATE: LineMetrics = { height: 230, perLine: 3, gap: 16 };

function drawn_pages(grid: HTMLDivElement): DrawnElements | null {
  const elements = [...grid.querySelectorAll<HTMLElement>(":scope > .ls-page")];
  if (elements.length === 0) return null;
  const style = getComputedStyle(grid);
  // The grid fills as many columns as fit; the computed style lists each of them.
  return { elements, perLine: Math.max(1, style.gridTemplateColumns.split(" ").length), gap: Number.parseFloat(style.rowGap) || 0 };
}

/** A file of thousands of languages: the pages in and near the view, the rest standing as gaps. */
function WindowedPages({ store, pages }: { store: ListingStore; pages: readonly PageOfLocale[] }) {
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLDivElement>({
    items: pages,
    estimate: PAGE_ESTIMATE,
    measure: drawn_pages,
    // A page holds nothing that takes the focus.
    itemOf: () => -1,
  });
  return (
    <div class="ls-pages" data-store={store} ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {window_slots(parts, metrics.perLine, pages.length).map((slot) => {
        if (slot.kind === "gap") {
          const height = slot.lines * metrics.height - metrics.gap;
          return <div key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={{ height: `${height}px` }} />;
        }
        const { locale, page } = pages[slot.index] as PageOfLocale;
        // A language the answer repeats would give two pages one key.
        return <LocalePage key={`${locale.lang}:${slot.index}`} store={store} locale={locale} page={page} />;
      })}
    </div>
  );
}

// The store's pages of one answer's locales, made once per answer however often the card is drawn.
const kept_pages = { play: new WeakMap<readonly ListingLocale[], PageOfLocale[]>(), apple: new WeakMap<readonly ListingLocale[], PageOfLocale[]>() };

function store_pages(store: ListingStore, locales: readonly ListingLocale[]): PageOfLocale[] {
  let pages = kept_pages[store].get(locales);
  if (!pages) {
    pages = locales.flatMap((locale) => {
      const page = locale[store];
      return page ? [{ locale, page }] : [];
    });
    kept_pages[store].set(locales, pages);
  }
  return pages;
}

export function ListingFileCard({ store, locales }: { store: ListingStore; locales: readonly ListingLocale[] }) {
  const pages = store_pages(store, locales);
  return (
    <Card
      title={
        <>
          <StoreMark store={store === "apple" ? "ios" : "android"} />
          {STORE_NAMES[store]}
        </>
      }
      sub={page_text(store === "apple" ? "lst.appleSub" : "lst.playSub")}
    >
      {pages.length > WHOLE_LIST ? (
        <WindowedPages store={store} pages={pages} />
      ) : (
        <div class="ls-pages" data-store={store}>
          {pages.map(({ locale, page }) => (
            <LocalePage key={locale.lang} store={store} locale={locale} page={page} />
          ))}
        </div>
      )}
    </Card>
  );
}
