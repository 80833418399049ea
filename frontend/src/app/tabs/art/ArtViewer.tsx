// The viewer of the renders: one file large, its facts and issues, and the way through the others.
import { useEffect } from "preact/hooks";
import { page_text } from "../../../texts/page_text";
import { Dialog } from "../../../ui/Dialog";
import { Icon } from "../../../ui/Icon";
import { IssueList } from "../../editors/fields/IssueList";
import type { RenderTile } from "./art_data";
import { render_file, tile_facts, tile_image } from "./render_view";
import { RenderImage } from "./RenderTileView";
import { viewer_step } from "./viewer_model";

export interface ArtViewerProps {
  folder: string;
  dir: string;
  generated: string | null;
  tiles: readonly RenderTile[];
  index: number;
  onMove: (step: 1 | -1) => void;
  onReplace: (tile: RenderTile) => void;
  onClose: () => void;
}

export function ArtViewer({ folder, dir, generated, tiles, index, onMove, onReplace, onClose }: ArtViewerProps) {
  const tile = tiles[index];
  useEffect(() => {
    const on_key = (event: KeyboardEvent) => {
      const step = viewer_step(event.key);
      if (step !== null) {
        event.preventDefault();
        onMove(step);
      }
    };
    document.addEventListener("keydown", on_key);
    return () => document.removeEventListener("keydown", on_key);
  }, [onMove]);
  if (!tile) return null;
  const line = [render_file(dir, tile.src), tile_facts(tile), `${index + 1} / ${tiles.length}`].filter(Boolean).join(" · ");
  return (
    <Dialog
      title={tile.name}
      icon="image"
      wide
      onClose={onClose}
      actions={
        <>
          <button type="button" class="btn" onClick={() => onMove(-1)}>
            <Icon name="arrowLeft" />
            {page_text("art.prev")}
          </button>
          <button type="button" class="btn" onClick={() => onMove(1)}>
            {page_text("art.next")}
            <Icon name="arrowRight" />
          </button>
          {tile.kind === "image" && (
            <button type="button" class="btn" onClick={() => onReplace(tile)}>
              <Icon name="upload" />
              {page_text("art.replace")}
            </button>
          )}
          <button type="button" class="btn btn-primary" data-autofocus onClick={onClose}>
            {page_text("common.close")}
          </button>
        </>
      }
    >
      <div class="art-viewer">
        <div class="art-viewer-image">
          <RenderImage folder={folder} generated={generated} file={tile_image(tile)} wanted />
        </div>
        <p class="art-viewer-line mono">{line}</p>
        <IssueList issues={tile.issues ?? []} />
      </div>
    </Dialog>
  );
}
