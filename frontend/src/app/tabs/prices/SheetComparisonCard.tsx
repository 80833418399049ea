// The chosen sheet against the stores: what would change, at most a table's worth of it, and the
// owner's button that applies it.
import type { ReadView } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { format_ago, format_money, MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyState } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { ErrorNotice, Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { WriteButton } from "../../write/WriteButton";
import { change_mark, sheet_comparison, sheet_file, type SheetChoice, type SheetDiff, type SheetRow } from "./sheet_comparison";
import { TableScroll } from "../../../ui/TableScroll";

interface SheetComparisonCardProps {
  choice: Exclude<SheetChoice, null>;
  diff: ReadView<SheetDiff>;
  hook: WriteHook;
  now: number;
  /** Reads the prices and the comparison again after the sheet was applied. */
  after: () => void;
}

const amount = (value: number | null | undefined, currency: string | null | undefined) =>
  typeof value === "number" ? format_money(value, currency ?? "") : MISSING;

function ChangeCell({ row }: { row: SheetRow }) {
  const mark = change_mark(row);
  if (mark.kind === "new") return <Chip tone="info" text={page_text("prices.new")} />;
  if (mark.kind === "pct") return <Chip tone={mark.tone} text={mark.text} />;
  return <>{MISSING}</>;
}

function Changes({ data }: { data: SheetDiff }) {
  const { summary, rows, more } = sheet_comparison(data);
  if (rows.length === 0) {
    return <EmptyState kind="shield" compact title={page_text("prices.upToDate")} text={page_text("prices.upToDateText")} />;
  }
  return (
    <>
      <div class="prices-diff-chips">
        <Chip text={page_text("prices.dChanged", { count: summary.changed })} />
        <Chip tone="info" text={page_text("prices.dNew", { count: summary.added })} />
        {summary.up > 0 && <Chip tone="warn" text={page_text("prices.dUp", { count: summary.up })} />}
        {summary.down > 0 && <Chip tone="ok" text={page_text("prices.dDown", { count: summary.down })} />}
        <Chip tone="outline" text={page_text("prices.dProducts", { list: summary.products.join(", ") })} />
      </div>
      <TableScroll class="rev-table-wrap">
        <table class="rev-table prices-diff">
          <thead>
            <tr>
              <th scope="col">{page_text("col.item")}</th>
              <th scope="col">{page_text("col.store")}</th>
              <th scope="col">{page_text("col.region")}</th>
              <th scope="col">{page_text("prices.colStarts")}</th>
              <th scope="col">{page_text("prices.colNow")}</th>
              <th scope="col">{page_text("prices.colNew")}</th>
              <th scope="col">{page_text("col.diff")}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row, index) => (
              <tr key={index}>
                <td class="mono-id selectable">{row.product}</td>
                <td>{row.store === "apple" ? "App Store" : "Google Play"}</td>
                <td>
                  <code>{display_cut(row.region)}</code>
                </td>
                <td>{row.startDate || page_text("prices.now")}</td>
                <td class="num">{amount(row.from, row.currency)}</td>
                <td class="num">{amount(row.to, row.currency)}</td>
                <td>
                  <ChangeCell row={row} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </TableScroll>
      {more > 0 && <p class="muted prices-diff-more">{page_text("prices.more", { count: more })}</p>}
      <Notice tone="info" text={page_text("prices.applyNote")} />
    </>
  );
}

export function SheetComparisonCard({ choice, diff, hook, now, after }: SheetComparisonCardProps) {
  const pairs = diff.data?.changed?.length ?? 0;
  const label = page_text("prices.apply", { count: pairs });
  return (
    <Card
      title={page_text("prices.diffTitle", { file: sheet_file(choice, diff.data?.csv) })}
      icon="layers"
      sub={diff.at && diff.data ? page_text("common.readWhen", { when: format_ago(diff.at, now) }) : page_text("prices.diffSub")}
      actions={
        <>
          <button type="button" class="btn btn-sm" disabled={diff.loading} onClick={() => void diff.refresh(true)}>
            <Icon name="refresh" {...(diff.loading ? { class: "spin" } : {})} />
            {page_text("prices.compareAgain")}
          </button>
          {pairs > 0 && (
            <WriteButton
              hook={hook}
              primary
              icon="coins"
              label={label}
              action={{ method: "owner.prices_import", args: choice, title: label, done: page_text("prices.applied"), after }}
            />
          )}
        </>
      }
    >
      {diff.error && <ErrorNotice error={diff.error} keep={diff.data !== null} />}
      {diff.data ? <Changes data={diff.data} /> : diff.loading && <Skeleton lines={4} />}
    </Card>
  );
}
