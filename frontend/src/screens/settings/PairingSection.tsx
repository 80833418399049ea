import { useMemo } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { useNav } from "../../shell/nav_context";
import { page_locale, page_text } from "../../texts/page_text";
import { LongTableBody } from "../../ui/LongTableBody";
import { memo } from "../../ui/memo";
import { TableScroll } from "../../ui/TableScroll";
import type { LineMetrics } from "../../ui/use_line_window";
import { ignored_accounts, ignored_apps } from "../ignored/ignored_lists";
import { PairingRow } from "./PairingRow";
import { pairing_row_text, pairing_table, type PairingTable as Table, type PairingTableRow } from "./pairing_rows";
import { stand_in_text } from "./shown_text";

// A row of an icon, a name over an id and a select, until one is drawn and measured.
const ROW_ESTIMATE: LineMetrics = { height: 49, perLine: 1, gap: 0 };

/**
 * Thousands of rows, drawn only in and near the view. The header row counts as the first, so the
 * table tells assistive technology how many rows it has and where each drawn one stands; the rows
 * out of view give the settings search their words.
 */
function PairingTable({ table: { rows, candidates_of } }: { table: Table }) {
  // Read only by a search, then kept until the rows change.
  const texts = useMemo(() => {
    let made: string[] | null = null;
    return () => (made ??= rows.map(pairing_row_text));
  }, [rows]);
  return (
    <TableScroll class="set-pair-scroll">
      <table class="set-pair-table" aria-rowcount={rows.length + 1}>
        <thead>
          <tr aria-rowindex={1}>
            <th scope="col">{page_text("col.app")}</th>
            <th scope="col" class="set-pair-how-col">
              {page_text("set.pairedHow")}
            </th>
            <th scope="col" class="set-pair-actions-col">
              <span class="visually-hidden">{page_text("col.actions")}</span>
            </th>
          </tr>
        </thead>
        <LongTableBody
          items={rows}
          columns={3}
          estimate={ROW_ESTIMATE}
          row={({ app, offers }: PairingTableRow, index) => <PairingRow key={app.key} index={index} app={app} offers={offers} candidates_of={candidates_of} />}
          gapRef={(element, first, count) => stand_in_text(element, () => texts().slice(first, first + count).join(" "))}
        />
      </table>
    </TableScroll>
  );
}

/** Its table can hold thousands of rows: a keystroke in the settings search does not draw it again. */
export const PairingSection = memo(function PairingSection() {
  const data = useDataValue();
  const nav = useNav();
  const locale = page_locale();
  // Made anew when the apps change, not at each redraw; candidates are found when a select is reached.
  const table = useMemo(() => pairing_table(data.apps, locale), [data.apps, locale]);
  const ignored = {
    count: ignored_apps(data.apps, locale).length,
    accounts: ignored_accounts(data.accounts, data.overrides.ignored).length,
  };
  return (
    <>
      {table.rows.length === 0 ? <p class="muted">{page_text("set.noStoreOnly")}</p> : <PairingTable table={table} />}
      <p class="set-foot muted">
        {page_text("set.ignoredLine", ignored)}{" "}
        <button type="button" class="link-btn" onClick={() => nav.go({ screen: "ignored" })}>
          {page_text("set.openIgnored")}
        </button>
      </p>
    </>
  );
});
