// The keyword ranks of the latest snapshot and the audit's next steps.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { rank_move_text, rank_move_tone } from "./aso_view";
import { is_rank } from "./chart_axes";
import type { AsoAudit } from "./growth_data";
import { TableScroll } from "../../../ui/TableScroll";

const SHOWN_ROWS = 8;
const SHOWN_ACTIONS = 3;

const rank_cell = (rank: number | null | undefined) => (is_rank(rank) ? `#${rank}` : "–");

export function RankTable({ audit }: { audit: AsoAudit }) {
  const rows = (audit.ranks?.rows ?? []).slice(0, SHOWN_ROWS);
  if (rows.length === 0) return null;
  return (
    <TableScroll class="table-scroll">
      <table class="gr-table gr-ranks">
        <thead>
          <tr>
            <th scope="col">{page_text("gr.asoKeyword")}</th>
            <th scope="col">{page_text("col.store")}</th>
            <th scope="col">{page_text("gr.asoRank")}</th>
            <th scope="col">{page_text("col.diff")}</th>
            <th scope="col">{page_text("gr.asoBest")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={`${row.keyword}\u001f${row.storefront}`}>
              <td>{display_cut(row.keyword)}</td>
              <td>{display_cut(row.storefront)}</td>
              <td>{rank_cell(row.rank)}</td>
              <td>
                <Chip tone={rank_move_tone(row.arrow)} text={rank_move_text(row)} dot={false} />
              </td>
              <td>{rank_cell(row.best)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </TableScroll>
  );
}

export function NextActions({ audit }: { audit: AsoAudit }) {
  const actions = (audit.next ?? []).slice(0, SHOWN_ACTIONS);
  if (actions.length === 0) return null;
  return (
    <section class="gr-next" aria-label={page_text("gr.asoNext")}>
      <h4 class="gr-heading">{page_text("gr.asoNext")}</h4>
      <ol>
        {actions.map((action, index) => (
          <li key={action.what}>
            <span class="gr-next-n" aria-hidden="true">
              {index + 1}
            </span>
            <span>
              <b>{display_cut(action.what)}</b>
              {action.why && <span class="muted"> {action.why}</span>}
              {action.command && (
                <>
                  {" · "}
                  <code>{display_cut(action.command)}</code>
                </>
              )}
            </span>
          </li>
        ))}
      </ol>
    </section>
  );
}
