// "Leaderboards and achievements": the config's one list, with each store's plan for every item.
import type { ReadView } from "../../../data/read_hooks";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { LongTableBody } from "../../../ui/LongTableBody";
import { ReadControl } from "../../../ui/ReadControl";
import { cell_text, item_store_cell, locale_changes } from "./games_rules";
import type { AppleSide, GameItem, GamesStatus, PlaySide } from "./games_status";
import { TableScroll } from "../../../ui/TableScroll";
import { UnusableNotice } from "../../../ui/UnusableNotice";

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
      {status === null && read.unusable ? (
        <UnusableNotice />
      ) : status === null || items.length === 0 ? (
        <EmptyLine icon={status === null ? "clock" : "sparkle"} text={page_text(status === null ? "games.notReadYet" : "games.noItems")} />
      ) : (
        <TableScroll class="rev-table-wrap">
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
            <LongTableBody
              items={items}
              columns={6}
              // An id the answer repeats would give two rows one key.
              row={(item, index) => <ItemRow key={`${item.kind}:${item.id ?? ""}:${index}`} item={item} status={status} index={index} />}
            />
          </table>
        </TableScroll>
      )}
    </Card>
  );
}
