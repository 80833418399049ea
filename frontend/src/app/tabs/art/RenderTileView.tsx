// One rendered file: its image through the render queue once it comes near the visible area, its
// issues, and a menu to preview, open, show, copy or replace it.
import clsx from "clsx";
import { call_tool } from "../../../data/tool_calls";
import { display_cut } from "../../../lib/display_cut";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Icon } from "../../../ui/Icon";
import type { RenderTile } from "./art_data";
import { load_data_url } from "./art_actions";
import { render_image_key, render_images } from "./image_queue";
import { tile_frame } from "./live_art";
import { has_error, tile_facts, tile_image } from "./render_view";
import { useNearView, useQueuedImage } from "./use_queued_image";

export interface RenderTileActions {
  preview: () => void;
  open_file: () => void;
  reveal: () => void;
  copy_path: () => void;
  replace: (() => void) | null;
}

export interface RenderTileViewProps {
  folder: string;
  generated: string | null;
  tile: RenderTile;
  width: number;
  actions: RenderTileActions;
}

export function RenderImage({ folder, generated, file, wanted }: { folder: string; generated: string | null; file: string | null; wanted: boolean }) {
  const load = () => load_data_url(call_tool<{ dataUrl?: string }>("project.render", folder, { args: { file } }));
  const url = useQueuedImage(render_images, render_image_key(folder, file ?? "", generated), load, wanted && file !== null);
  if (url === null || file === null) return <span class="art-none muted">{page_text("art.tooBig")}</span>;
  if (url === undefined) return <span class="art-wait" aria-hidden="true" />;
  return <img src={url} alt="" draggable={false} />;
}

export function RenderTileView({ folder, generated, tile, width, actions }: RenderTileViewProps) {
  const attach = useContextMenu();
  const [ref, near] = useNearView<HTMLElement>();
  const frame = tile_frame(tile.w, tile.h);
  const issues = tile.issues ?? [];
  const menu = () => [
    { label: page_text("cm.preview"), icon: "eye" as const, shortcut: "Enter", onSelect: actions.preview },
    { label: page_text("cm.openFile"), icon: "external" as const, onSelect: actions.open_file },
    { label: page_text("cm.reveal"), icon: "folder" as const, onSelect: actions.reveal },
    { label: page_text("cm.copyPath"), icon: "copy" as const, onSelect: actions.copy_path },
    actions.replace && { label: page_text("art.replace"), icon: "upload" as const, onSelect: actions.replace },
  ];
  return (
    <figure ref={ref} class="art-tile" style={{ width: `${width}px` }} data-src={tile.src} {...attach(menu, `art-render:${tile.src}`)}>
      <div class={frame.portrait ? "art-frame portrait" : "art-frame"} style={{ aspectRatio: frame.ratio }}>
        <RenderImage folder={folder} generated={generated} file={tile_image(tile)} wanted={near} />
        {tile.kind === "video" && (
          <span class="art-play">
            <Icon name="play" />
          </span>
        )}
        {issues.length > 0 && (
          <span class={clsx("art-badge", has_error(issues) ? "bad" : "warn")} title={issues.map((issue) => issue.msg).join("\n")}>
            {issues.length}
          </span>
        )}
        {/* Over the whole frame and without text of its own, so the file's name is all it says. */}
        <button type="button" class="art-open" aria-label={page_text("art.open", { name: tile.name })} onClick={actions.preview} />
      </div>
      <figcaption>
        <span class="art-name">{display_cut(tile.name)}</span>
        <span class="muted">{tile_facts(tile)}</span>
        {issues.slice(0, 2).map((issue, index) => (
          <span key={index} class={clsx("art-issue", issue.level)}>
            {issue.msg}
          </span>
        ))}
      </figcaption>
    </figure>
  );
}
