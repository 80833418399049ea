// "Leaderboards and achievements": the config's one list, with each store's plan for every item.
import type { ReadView } from "../../../data/read_hooks";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { window_slots } from "../../../ui/line_window";
import { ReadControl } from "../../../ui/ReadControl";
import { useLineWindow, type LineMetrics } from "../../../ui/use_line_window";
import { cell_text, item_store_cell, locale_changes } from "./games_rules";
import type { AppleSide, GameItem, GamesStatus, PlaySide } from "./games_status";

function StoreCellView({ item, store, side }: { item: GameItem; store: "apple" | "play"; side: AppleSide | PlaySide | null | undefined }) {
  const cell = item_store_cell(item, store, side);
  if (cell.kind === "plan") return <Chip tone={cell.chip.tone} text={cell.chip.text} {...(cell.title ? { title: cell.title } : {})} />;
  return <span class="muted">{cell_text(cell)}</span>;
}

function ItemRow({ item, status, index }: { item: GameItem; status: GamesStatus; index: number }) {
  const leaderboard = item.kind === "leaderboard";
  const locales = locale_changes(item);
  return (
    <tr class="games-item-row" data-index={index}>
      <td>
        <div class="games-item">
          <Icon name={leaderboard ? "chart" : "sparkle"} />
          <span class="mono-id selectable">{display_cut(item.id)}</span>
        </div>
        <div class="small muted">
          {page_text(leaderboard ? "games.leaderboard" : "games.achievement")}
          {item.hidden && ` · ${page_text("games.hidden")}`}
        </div>
      </td>
      <td>{display_cut(item.name)}</td>
      <td class="num">{typeof item.points === "number" ? item.points : "–"}</td>
      <td>
        {display_cut((item.locales ?? []).join(", "))}
        {locales && <div class="small muted">{page_text("games.localeChanges", { list: locales })}</div>}
      </td>
      <td>
        <StoreCellView item={item} store="apple" side={status.apple} />
      </td>
      <td>
        <StoreCellView item={item} store="play" side={status.play} />
      </td>
    </tr>
  );
}

// A row of an id over its kind, until rows are drawn and measured.
const ROW_ESTIMATE: LineMetrics = { height: 58, perLine: 1, gap: 0 };
const COLUMNS = 6;

// Rows differ by a line of language changes or a wrapped name: their mean height places the gaps.
function row_metrics(body: HTMLTableSectionElement): LineMetrics | null {
  const rows = body.querySelectorAll<HTMLElement>(".games-item-row");
  if (rows.length === 0) return null;
  let height = 0;
  for (const row of rows) height += row.offsetHeight;
  return { height: height / rows.length, perLine: 1, gap: 0 };
}

// Up to this many items are drawn whole; a longer list only in and near the view.
const WHOLE_LIST = 50;

interface ItemRowsProps {
  items: readonly GameItem[];
  status: GamesStatus;
}

function AllItemRows({ items, status }: ItemRowsProps) {
  return (
    <tbody>
      {items.map((item, index) => (
        // An id the answer repeats would give two rows one key.
        <ItemRow key={`${item.kind}:${item.id ?? ""}:${index}`} item={item} status={status} index={index} />
      ))}
    </tbody>
  );
}

/** The items drawn only in and near the view: a config can list thousands. */
function WindowedItemRows({ items, status }: ItemRowsProps) {
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLTableSectionElement>({
    items,
    estimate: ROW_ESTIMATE,
    measure: row_metrics,
    itemOf: (element) => Number(element.closest(".games-item-row")?.getAttribute("data-index") ?? -1),
  });
  return (
    <tbody ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {window_slots(parts, metrics.perLine, items.length).map((slot) => {
        if (slot.kind === "gap") {
          return (
            <tr key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true">
              <td colSpan={COLUMNS} style={{ height: `${slot.lines * metrics.height}px` }} />
            </tr>
          );
        }
        const item = items[slot.index] as GameItem;
        return <ItemRow key={`${item.kind}:${item.id ?? ""}:${slot.index}`} item={item} status={status} index={slot.index} />;
      })}
    </tbody>
  );
}

export function GameItemsCard({ read }: { read: ReadView<GamesStatus> }) {
  const status = read.data;
  const items = status?.items ?? [];
  return (
    <Card
      title={page_text("games.itemsTitle")}
      icon="chart"
      sub={page_text("games.itemsSub")}
      actions={<ReadControl state={read} label={page_text("games.refresh")} />}
      pad={items.length === 0}
      foot={<p class="card-foot muted">{page_text("games.images")}</p>}
    >
      {status === null || items.length === 0 ? (
        <EmptyLine icon={status === null ? "clock" : "sparkle"} text={page_text(status === null ? "games.notReadYet" : "games.noItems")} />
      ) : (
        <div class="rev-table-wrap">
          <table class="rev-table games-items">
            <thead>
              <tr>
                <th scope="col">{page_text("games.item")}</th>
                <th scope="col">{page_text("games.name")}</th>
                <th scope="col" class="num">
                  {page_text("games.points")}
                </th>
                <th scope="col">{page_text("games.languages")}</th>
                <th scope="col">{page_text("gs.gameCenter")}</th>
                <th scope="col">{page_text("gs.playGames")}</th>
              </tr>
            </thead>
            {items.length > WHOLE_LIST ? <WindowedItemRows items={items} status={status} /> : <AllItemRows items={items} status={status} />}
          </table>
        </div>
      )}
    </Card>
  );
}
