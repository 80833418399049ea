// "Live on the stores": the art that is live on both stores, read-only, compared with the app
// folder's files when there is a folder, with the way to pull it into the folder.
import { useState } from "preact/hooks";
import { useRead, type ReadView } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { display_cut } from "../../../lib/display_cut";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyState } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { WriteButton } from "../../write/WriteButton";
import { read_live_art, type ArtStore, type LiveArt, type LiveSet } from "./art_data";
import { folder_note, live_choice, live_tile_width, set_languages, set_stores, tile_name } from "./live_art";
import { live_subtitle, store_display_name } from "./live_text";
import { LiveTile } from "./LiveTile";

export const LIVE_METHOD = "art.live";

export interface LiveArtCardProps {
  app: AppRecord;
  /** The folder's write hook; none for a store-only app, which cannot pull. */
  hook: WriteHook | null;
}

const pull_action = () => ({ method: "art.pull", args: {}, title: page_text("art.pull"), done: page_text("art.pulled") });

function FolderNote({ art, has_folder }: { art: LiveArt; has_folder: boolean }) {
  const note = folder_note(art, has_folder);
  if (note.kind === "none") return null;
  if (note.kind === "store-only") return <Notice tone="info" text={page_text("art.liveReadOnly")} />;
  if (note.kind === "all-same") return <Notice tone="ok" text={page_text("art.liveAllSame")} />;
  return <Notice tone={note.tone} text={page_text("art.liveSummary", { missing: note.missing, differs: note.differs })} />;
}

function ChoiceChips<V extends string>({ label, values, chosen, name, onPick }: { label: string; values: readonly V[]; chosen: V | null; name: (value: V) => string; onPick: (value: V) => void }) {
  return (
    <div class="art-chips" role="group" aria-label={label}>
      {values.map((value) => (
        <button key={value} type="button" class="btn btn-sm art-chip" aria-pressed={value === chosen} onClick={() => onPick(value)}>
          {display_cut(name(value))}
        </button>
      ))}
    </div>
  );
}

interface SetSectionProps {
  target: string;
  set: LiveSet;
  read: ReadView<LiveArt>;
  hook: WriteHook | null;
}

function SetSection({ target, set, read, hook }: SetSectionProps) {
  const attach = useContextMenu();
  const width = live_tile_width(set.size, set.tiles[0]);
  const menu = () => [
    hook && { label: page_text("art.pull"), icon: "cloudDownload" as const, onSelect: () => void hook.run(pull_action()) },
    {
      label: page_text("cm.readAgain"),
      icon: "refresh" as const,
      disabled: read.loading ? page_text("cm.reading") : false,
      onSelect: () => void read.refresh(true),
    },
  ];
  return (
    <section class="art-set" aria-label={set.label} {...attach(menu, `art-set:${set.store}:${set.lang}:${set.size}:${set.type ?? ""}`)}>
      <header class="art-set-head">
        <h4>{display_cut(set.label)}</h4>
        <code>{`${display_cut(set.lang)}/${display_cut(set.size)}`}</code>
        <Chip text={store_display_name(set.store)} dot={false} />
        <span class="muted">{page_text("art.count", { count: set.tiles.length })}</span>
      </header>
      <div class="art-tiles">
        {set.tiles.map((tile) => (
          <LiveTile key={tile.index} target={target} tile={tile} name={tile_name(tile.index)} width={width} />
        ))}
      </div>
    </section>
  );
}

function LiveBody({ app, art, read, hook }: { app: AppRecord; art: LiveArt; read: ReadView<LiveArt>; hook: WriteHook | null }) {
  const [picked, set_picked] = useState<{ store: string | null; lang: string | null }>({ store: null, lang: null });
  const choice = live_choice(art, picked.store, picked.lang);
  const stores = set_stores(art);
  const icons = art.icons ?? [];
  const has_tiles = (art.sets ?? []).some((set) => set.tiles.length > 0) || icons.length > 0;
  return (
    <>
      {(art.stores ?? [])
        .filter((entry) => !entry.ok)
        .map((entry) => (
          <Notice key={entry.store} tone="bad" text={page_text("art.liveStore", { store: store_display_name(entry.store), error: entry.error ?? page_text("art.liveFailed") })} />
        ))}
      <FolderNote art={art} has_folder={app.project !== null} />
      {!has_tiles ? (
        <EmptyState kind="cloud" title={page_text("art.liveNone")} text={page_text("art.liveNoneText")} compact />
      ) : (
        <>
          {icons.length > 0 && (
            <div class="art-tiles art-icons">
              {icons.map((icon) => (
                <LiveTile key={icon.store} target={app.target} tile={icon} name={page_text(icon.store === "apple" ? "art.iconApple" : "art.iconPlay")} width={96} square />
              ))}
            </div>
          )}
          <div class="art-bar">
            {stores.length > 1 && (
              <ChoiceChips<ArtStore> label={page_text("art.liveTitle")} values={stores} chosen={choice.store} name={store_display_name} onPick={(store) => set_picked({ store, lang: null })} />
            )}
            <ChoiceChips label={page_text("art.images")} values={set_languages(art, choice.store)} chosen={choice.lang} name={(lang) => lang} onPick={(lang) => set_picked({ store: choice.store, lang })} />
          </div>
          {choice.sets.map((set) => (
            <SetSection key={`${set.store}:${set.lang}:${set.size}:${set.type ?? ""}`} target={app.target} set={set} read={read} hook={hook} />
          ))}
        </>
      )}
    </>
  );
}

export function LiveArtCard({ app, hook }: LiveArtCardProps) {
  const read = useRead(app.target, LIVE_METHOD, { network: true, shape: read_live_art });
  const foot = <p class="card-foot muted">{page_text(hook ? "art.liveFoot" : "art.liveFootStoreOnly")}</p>;
  const actions = (
    <>
      {hook && <WriteButton hook={hook} action={pull_action()} icon="cloudDownload" label={page_text("art.pull")} hint={page_text("art.pullHint")} />}
      <ReadControl state={read} label={page_text("art.liveRead")} />
    </>
  );
  if (read.data === null) {
    return (
      <Card title={page_text("art.liveTitle")} icon="cloud" actions={actions}>
        {read.loading ? (
          <Skeleton lines={3} />
        ) : read.unusable ? (
          <UnusableNotice />
        ) : (
          <EmptyState
            kind="cloud"
            title={page_text("art.liveEmpty")}
            text={read.error ?? page_text("art.liveEmptyText")}
            compact
            actions={
              <button type="button" class="btn btn-primary" onClick={() => void read.refresh(true)}>
                {page_text("art.liveRead")}
              </button>
            }
          />
        )}
      </Card>
    );
  }
  return (
    <Card title={page_text("art.liveTitle")} icon="cloud" sub={live_subtitle(read.data.stores ?? [])} actions={actions} foot={foot}>
      <LiveBody app={app} art={read.data} read={read} hook={hook} />
    </Card>
  );
}
