// The listing editor of an app folder: both stores' listing files per language side by side, the
// store details of the config, one save for all of it, and the pushes of the saved files.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import { kept_choice } from "../../../lib/kept_choice";
import type { ListingStore } from "../../../lib/listing_checks/finding";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Notice } from "../../../ui/Notice";
import { WriteButton } from "../../write/WriteButton";
import type { EditableProject, ListingEntry } from "../editable_project";
import type { EditorProps } from "../editor_props";
import { SavePanel } from "../SavePanel";
import { allowed_mentions } from "./column_checks";
import { LanguageButtons } from "./LanguageButtons";
import { ListingApplyPanel } from "./ListingApplyPanel";
import { initial_version, language_edit_count, LISTING_FIELDS, status_text_key, type StoreCodes } from "./listing_fields";
import { StoreColumn, type FieldLook } from "./StoreColumn";
import { StoreDetailsPanel } from "./StoreDetailsPanel";

type Language = EditableProject["languages"][number];

const language_codes = (language: Language): StoreCodes => ({ apple: language.apple ? [language.apple] : [], play: language.play ?? [] });

function EntryChips({ entry }: { entry: ListingEntry }) {
  const status = status_text_key(entry.status);
  const others = (entry.codes ?? []).filter((code) => code !== entry.lang);
  return (
    <>
      {status && <Chip tone="warn" text={page_text(status)} />}
      {others.length > 0 && <Chip tone="neutral" text={page_text("ed.also", { codes: others.join(", ") })} />}
    </>
  );
}

function field_look(store: ListingStore, data: EditableProject): (field: string) => FieldLook {
  return (field) => {
    if (store === "play" && field === "title") return { placeholder: data.appName, hint: page_text("ed.nameHint") };
    if (store === "apple" && field === "name") return { placeholder: data.appleName || data.appName, hint: page_text("ed.nameHint") };
    if (store === "apple" && field === "keywords") return { hint: page_text("ed.keywordsHint") };
    if (store === "apple" && field === "whatsNew") return { hint: page_text("ed.whatsNewApple") };
    return {};
  };
}

function EntryColumn({ store, entry, data }: { store: ListingStore; entry: ListingEntry; data: EditableProject }) {
  return (
    <StoreColumn
      store={store}
      lang={entry.lang}
      fields={LISTING_FIELDS[store]}
      saved={entry.values}
      limits={data.limits[store] ?? {}}
      app_name={data.appName}
      check_name={store === "apple" ? data.appleName || data.appName : data.appName}
      allowed={allowed_mentions(data.allowPlatformMentions)}
      unwritten={entry.exists === false}
      chips={<EntryChips entry={entry} />}
      look={field_look(store, data)}
    />
  );
}

function PullButtons({ data, write, pending, after }: { data: EditableProject; write: WriteHook; pending: boolean; after: () => void }) {
  const hint = page_text(pending ? "ed.pullDirty" : "ed.pullHint");
  const pull = (method: string, label: string) => (
    <WriteButton hook={write} icon="cloudDownload" label={label} hint={hint} action={{ method, args: {}, title: label, done: page_text("ed.pulled"), after }} />
  );
  return (
    <>
      {data.play !== undefined && pull("play.listing_pull", page_text("ed.pullPlay"))}
      {data.apple !== undefined && pull("apple.listing_pull", page_text("ed.pullApple"))}
    </>
  );
}

function ListingPanel({ folder, data, write, after_save }: { folder: string; data: EditableProject; write: WriteHook; after_save: () => void }) {
  const edits = useUnsavedEdits();
  const [chosen_id, set_chosen_id] = useState<string | null>(null);
  const [play_pick, set_play_pick] = useState<string | null>(null);
  const pending = edits.list(folder, "listings");
  const chosen = kept_choice(chosen_id, data.languages.map((language) => language.id));
  const language = data.languages.find((entry) => entry.id === chosen);
  const play_entries = (data.play ?? []).filter((entry) => entry.language === chosen);
  const play_entry = play_entries.find((entry) => entry.lang === play_pick) ?? play_entries[0];
  const apple_entry = (data.apple ?? []).find((entry) => entry.language === chosen);
  // The Play code picked belongs to the language it was picked in.
  const choose = (id: string) => {
    if (id === chosen) return;
    set_chosen_id(id);
    set_play_pick(null);
  };
  return (
    <Card title={page_text("ed.listingTitle")} sub={page_text("ed.listingSub")} actions={<PullButtons data={data} write={write} pending={pending.length > 0} after={after_save} />}>
      <LanguageButtons
        label={page_text("lst.languages")}
        choices={data.languages.map((entry) => ({ id: entry.id, label: entry.id, unsaved: language_edit_count(pending, language_codes(entry)) }))}
        chosen={chosen ?? ""}
        onChoose={choose}
      />
      {play_entries.length > 1 && (
        <div class="ls-play-codes">
          <span class="muted">{page_text("ed.playCode")}</span>
          <LanguageButtons
            label={page_text("ed.playCode")}
            choices={play_entries.map((entry) => ({ id: entry.lang, label: entry.lang, unsaved: language_edit_count(pending, { play: [entry.lang] }) }))}
            chosen={play_entry?.lang ?? ""}
            onChoose={set_play_pick}
          />
        </div>
      )}
      {language?.rtl && <Notice tone="info" text={page_text("ed.rtl")} />}
      {chosen !== null && !play_entry && !apple_entry ? (
        <Notice tone="warn" text={page_text("ed.noStoreForLang", { lang: chosen })} />
      ) : (
        <div class="ls-columns" dir={language?.rtl ? "rtl" : undefined}>
          {play_entry && <EntryColumn key={`play:${play_entry.lang}`} store="play" entry={play_entry} data={data} />}
          {apple_entry && <EntryColumn key={`apple:${apple_entry.lang}`} store="apple" entry={apple_entry} data={data} />}
        </div>
      )}
      {/* Below the fields: shown by the first edit, it must not move the field being typed in. */}
      {pending.length > 0 && <Notice tone="info" text={page_text("ed.pullNote")} />}
    </Card>
  );
}

export function FolderListingEditor({ app, folder, data, after_save }: EditorProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  const portfolio = useDataValue();
  const next = (portfolio.liveFor(app) ?? portfolio.statusFor(app))?.release?.next;
  const files = [data.files.play, data.files.apple, data.files.config].filter((file): file is string => Boolean(file));
  const blocked = edits.count(folder, "listings") > 0 ? page_text("ed.saveFirst") : null;
  return (
    <div class="ed-editor ls-editor">
      <ListingPanel folder={folder} data={data} write={write} after_save={after_save} />
      <StoreDetailsPanel data={data} />
      <SavePanel folder={folder} area="listings" files={files} git={data.git} after_save={after_save} />
      <ListingApplyPanel
        folder={folder}
        write={write}
        play={data.play !== undefined}
        apple={data.apple !== undefined}
        blocked={blocked}
        initial_version={initial_version(next)}
      />
    </div>
  );
}
