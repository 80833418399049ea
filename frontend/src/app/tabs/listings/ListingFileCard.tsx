// One store's listing file: a page per language with its completeness and each field's length.
import { clsx } from "clsx";
import { MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { StoreMark } from "../../../ui/StoreMark";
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

export function ListingFileCard({ store, locales }: { store: ListingStore; locales: readonly ListingLocale[] }) {
  const pages = locales.flatMap((locale) => {
    const page = locale[store];
    return page ? [{ locale, page }] : [];
  });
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
      <div class="ls-pages" data-store={store}>
        {pages.map(({ locale, page }) => (
          <LocalePage key={locale.lang} store={store} locale={locale} page={page} />
        ))}
      </div>
    </Card>
  );
}
