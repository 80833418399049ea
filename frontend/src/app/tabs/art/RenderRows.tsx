// The rows of the chosen variant and language, each with its checks and its files.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { IssueList } from "../../editors/fields/IssueList";
import type { RenderRow, RenderTile } from "./art_data";
import { render_tile_width } from "./live_art";
import { store_display_name } from "./live_text";
import { row_issue_count } from "./render_view";
import { RenderTileView, type RenderTileActions } from "./RenderTileView";

export interface RenderRowsProps {
  folder: string;
  generated: string | null;
  lang: string;
  rows: readonly RenderRow[];
  actions_for: (tile: RenderTile) => RenderTileActions;
}

export function RenderRows({ folder, generated, lang, rows, actions_for }: RenderRowsProps) {
  return (
    <>
      {rows.map((row, index) => {
        const tiles = row.tiles ?? [];
        const issues = row_issue_count(row);
        const width = render_tile_width(row.size, tiles[0]);
        return (
          <section key={`${row.store}:${row.size}:${index}`} class="art-set" aria-label={row.label}>
            <header class="art-set-head">
              <h4>{display_cut(row.label)}</h4>
              <code>{`${display_cut(lang)}/${display_cut(row.size)}`}</code>
              <Chip text={store_display_name(row.store)} dot={false} />
              {issues && <Chip tone={issues.tone} text={page_text("art.issues", { count: issues.count })} />}
              <span class="muted">{page_text("art.count", { count: tiles.length })}</span>
            </header>
            <IssueList issues={row.issues ?? []} />
            <div class="art-tiles">
              {tiles.map((tile) => (
                <RenderTileView key={tile.src} folder={folder} generated={generated} tile={tile} width={width} actions={actions_for(tile)} />
              ))}
            </div>
          </section>
        );
      })}
    </>
  );
}
