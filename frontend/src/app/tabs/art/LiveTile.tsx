// One live store image: its thumbnail through the live queue, framed at its own aspect ratio, with
// how it compares with the app folder's file.
import { call_tool } from "../../../data/tool_calls";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { live_thumb_key, live_thumbs } from "./image_queue";
import { load_data_url } from "./art_actions";
import type { LiveTile as Tile } from "./art_data";
import { state_chip, tile_frame } from "./live_art";
import { useQueuedImage } from "./use_queued_image";

export interface LiveTileProps {
  target: string;
  tile: Tile;
  name: string;
  width: number;
  square?: boolean;
}

function Thumb({ target, thumb }: { target: string; thumb: string }) {
  const load = () => load_data_url(call_tool<{ dataUrl?: string }>("art.thumb", target, { args: { url: thumb } }));
  const url = useQueuedImage(live_thumbs, live_thumb_key(target, thumb), load);
  if (url === undefined) return <span class="art-wait" aria-hidden="true" />;
  if (url === null) return <span class="art-none muted">{page_text("art.liveNoThumb")}</span>;
  return <img src={url} alt="" draggable={false} />;
}

export function LiveTile({ target, tile, name, width, square = false }: LiveTileProps) {
  const frame = square ? { ratio: "1 / 1", portrait: false } : tile_frame(tile.w, tile.h);
  const chip = state_chip(tile.state);
  return (
    <figure class="art-tile" style={{ width: `${width}px` }} data-state={tile.state}>
      <div class={frame.portrait ? "art-frame portrait" : "art-frame"} style={{ aspectRatio: frame.ratio }}>
        <Thumb target={target} thumb={tile.thumb} />
      </div>
      <figcaption>
        <span class="art-name">{display_cut(name)}</span>
        {tile.w && tile.h ? <span class="muted">{`${tile.w}×${tile.h}`}</span> : null}
        {chip && <Chip tone={chip.tone} text={page_text(chip.key)} />}
      </figcaption>
    </figure>
  );
}
