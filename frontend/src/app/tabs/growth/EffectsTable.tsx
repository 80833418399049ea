// The store's last listing changes from git with the conversion before and after each.
import { format_date, format_number } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { format_percent, with_percent_sign } from "../../../texts/format_percent";
import { Chip } from "../../../ui/Chip";
import type { EffectRow } from "./effects";
import { TableScroll } from "../../../ui/TableScroll";

function Side({ conversion, days }: { conversion: number | null | undefined; days: number | null | undefined }) {
  return (
    <td>
      {format_percent(conversion, 1)}
      {typeof days === "number" && <span class="muted small"> {page_text("gr.daysN", { count: days })}</span>}
    </td>
  );
}

function Difference({ value }: { value: number | null }) {
  if (value === null) return <td>–</td>;
  const text = with_percent_sign(`${value > 0 ? "+" : ""}${format_number(value, 1)}`);
  return (
    <td>
      <Chip tone={value >= 0 ? "ok" : "warn"} text={text} />
    </td>
  );
}

export function EffectsTable({ rows }: { rows: readonly EffectRow[] }) {
  if (rows.length === 0) return null;
  return (
    <TableScroll class="table-scroll">
      <table class="gr-table gr-effects">
        <thead>
          <tr>
            <th scope="col">{page_text("gr.change")}</th>
            <th scope="col">{page_text("col.date")}</th>
            <th scope="col">{page_text("gr.before")}</th>
            <th scope="col">{page_text("gr.after")}</th>
            <th scope="col">{page_text("col.diff")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map(({ effect, files, difference }) => (
            <tr key={effect.event.commit}>
              <td>
                <span class="gr-subject">{effect.event.subject}</span>
                <span class="muted small">
                  <code>{effect.event.commit}</code>
                  {files.length > 0 && ` ${files.join(", ")}`}
                </span>
              </td>
              <td>{format_date(effect.event.date, page_clock.now())}</td>
              <Side conversion={effect.before?.conversion} days={effect.daysBefore} />
              <Side conversion={effect.after?.conversion} days={effect.daysAfter} />
              <Difference value={difference} />
            </tr>
          ))}
        </tbody>
      </table>
    </TableScroll>
  );
}
