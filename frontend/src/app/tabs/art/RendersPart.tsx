// The app folder's rendered art: figures, the folder's actions, the choice of variant and language,
// the rows with their local store checks, and the viewer.
import { useCallback, useState } from "preact/hooks";
import { useData } from "../../../data/data_context";
import { useRead } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { copy_text } from "../../../lib/copy_text";
import { format_ago, format_number } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { Figure } from "../../../ui/Figure";
import { Icon } from "../../../ui/Icon";
import { ErrorNotice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { WriteButton } from "../../write/WriteButton";
import { replace_with_file, reveal, type Toast } from "./art_actions";
import { read_renders, renders_dir, type RenderTile, type Renders } from "./art_data";
import { ArtViewer } from "./ArtViewer";
import { RenderBar } from "./RenderBar";
import { RenderRows } from "./RenderRows";
import { render_args, renders_shown, type RendersChoice, type RendersShown } from "./renders_model";
import { render_file } from "./render_view";
import type { RenderTileActions } from "./RenderTileView";
import { wrap_index } from "./viewer_model";
import { display_cut } from "../../../lib/display_cut";

export const RENDERS_METHOD = "project.renders";

function Figures({ renders, languages }: { renders: Renders; languages: number }) {
  const totals = renders.totals ?? {};
  const errors = totals.errors ?? 0;
  const warnings = totals.warnings ?? 0;
  const when = renders.generated ? format_ago(renders.generated, page_clock.now()) : "–";
  return (
    <div class="rev-figures">
      <Figure icon="image" label={page_text("art.images")} value={format_number(totals.images ?? 0)} sub={page_text("art.imagesSub", { count: languages })} />
      <Figure icon="play" label={page_text("art.videos")} value={format_number(totals.videos ?? 0)} sub={page_text("art.videosSub")} />
      <Figure icon="alertCircle" label={page_text("art.errors")} value={format_number(errors)} {...(errors > 0 ? { tone: "bad" as const } : {})} sub={page_text("art.errorsSub")} />
      <Figure icon="alert" label={page_text("art.warnings")} value={format_number(warnings)} {...(warnings > 0 ? { tone: "warn" as const } : {})} sub={page_text("art.rendered", { when })} />
    </div>
  );
}

export function RendersPart({ app, folder, hook }: { app: AppRecord; folder: string; hook: WriteHook }) {
  const services = useData();
  const read = useRead(folder, RENDERS_METHOD, { shape: read_renders });
  const [choice, set_choice] = useState<RendersChoice>({ variant: null, lang: null, onlyIssues: false });
  const [viewing, set_viewing] = useState<number | null>(null);
  const toast = services.toast.bind(services);
  const renders = read.data;
  const shown = renders ? renders_shown(renders, choice) : null;
  const count = shown?.tiles.length ?? 0;
  const move = useCallback((step: 1 | -1) => set_viewing((index) => (index === null ? index : wrap_index(index, step, count))), [count]);

  if (renders === null || shown === null) {
    if (read.error) return <ErrorNotice error={read.error} tone="bad" />;
    return read.unusable ? <UnusableNotice /> : <Skeleton lines={4} />;
  }
  const dir = renders_dir(renders);
  const generated = renders.generated ?? null;
  const replace = (tile: RenderTile) => void replace_with_file(folder, render_file(dir, tile.src), tile.name, hook, toast);
  const actions_for = (tile: RenderTile): RenderTileActions => {
    const file = render_file(dir, tile.src);
    return {
      preview: () => set_viewing(shown.tiles.indexOf(tile)),
      open_file: () => void reveal(folder, file, false, toast),
      reveal: () => void reveal(folder, file, false, toast),
      copy_path: () => void copy_text(app.project ? `${app.project.path.replace(/\/+$/, "")}/${file}` : file),
      replace: tile.kind === "image" ? () => replace(tile) : null,
    };
  };
  const when = read.at ? format_ago(read.at, page_clock.now()) : "–";
  const actions = <FolderActions folder={folder} dir={dir} shown={shown} hook={hook} toast={toast} />;
  return (
    <>
      <Figures renders={renders} languages={shown.languages} />
      {read.error && <ErrorNotice error={read.error} keep />}
      <Card title={page_text("art.title")} icon="image" sub={<code>{display_cut(dir)}</code>} actions={actions} foot={<p class="card-foot muted">{page_text("art.foot", { when })}</p>}>
        {shown.empty ? (
          <EmptyState kind="cloud" title={page_text("art.emptyTitle")} text={page_text("art.emptyText")} compact />
        ) : (
          <RenderList folder={folder} generated={generated} shown={shown} choice={choice} onChoice={set_choice} actions_for={actions_for} />
        )}
      </Card>
      {viewing !== null && (
        <ArtViewer folder={folder} dir={dir} generated={generated} tiles={shown.tiles} index={viewing} onMove={move} onReplace={replace} onClose={() => set_viewing(null)} />
      )}
    </>
  );
}

interface FolderActionsProps {
  folder: string;
  dir: string;
  shown: RendersShown;
  hook: WriteHook;
  toast: Toast;
}

/** The folder's actions: open the art folder or its page, write the page, render the chosen art. */
function FolderActions({ folder, dir, shown, hook, toast }: FolderActionsProps) {
  const lang_label = shown.lang === null ? page_text("act.allLangs") : display_cut(shown.lang);
  const render_action = {
    method: "shots.render",
    args: render_args(shown.lang, shown.variant),
    title: page_text("art.render", { lang: lang_label }),
    done: page_text("act.rendered"),
  };
  return (
    <>
      <button type="button" class="btn btn-sm" onClick={() => void reveal(folder, dir, true, toast)}>
        <Icon name="folder" />
        {page_text("art.openFolder")}
      </button>
      <button type="button" class="btn btn-sm" title={page_text("art.openPageHint")} onClick={() => void reveal(folder, `${dir}/index.html`, true, toast)}>
        <Icon name="external" />
        {page_text("art.openPage")}
      </button>
      <WriteButton hook={hook} action={{ method: "shots.gallery", args: {}, title: page_text("art.writePage"), done: page_text("act.galleryDone") }} icon="grid" label={page_text("art.writePage")} hint={page_text("act.localHint")} />
      <WriteButton hook={hook} action={render_action} icon="image" label={render_action.title} hint={page_text("act.localHint")} />
    </>
  );
}

interface RenderListProps {
  folder: string;
  generated: string | null;
  shown: RendersShown;
  choice: RendersChoice;
  onChoice: (choice: RendersChoice) => void;
  actions_for: (tile: RenderTile) => RenderTileActions;
}

/** The choice of variant, language and issues, over the rows it leaves. */
function RenderList({ folder, generated, shown, choice, onChoice, actions_for }: RenderListProps) {
  return (
    <>
      <RenderBar
        variants={shown.variants}
        variant={shown.variant}
        langs={shown.langs}
        lang={shown.lang}
        only_issues={choice.onlyIssues}
        onVariant={(variant) => onChoice({ ...choice, variant })}
        onLang={(lang) => onChoice({ ...choice, lang })}
        onOnlyIssues={(onlyIssues) => onChoice({ ...choice, onlyIssues })}
      />
      {shown.rows.length === 0 ? (
        <EmptyState kind="shield" title={page_text("art.noIssues")} text={page_text("art.noIssuesText")} compact />
      ) : (
        <RenderRows folder={folder} generated={generated} lang={shown.lang ?? ""} rows={shown.rows} actions_for={actions_for} />
      )}
    </>
  );
}
