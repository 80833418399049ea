// The listing editor of a store app without a folder: the live texts of both stores, each column's
// changed fields sent straight to its store with "listing.set". Pending edits wait under the app's
// store key, as a folder's would under its id.
import { useState } from "preact/hooks";
import { useRead, type ReadView } from "../../../data/read_hooks";
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { kept_choice } from "../../../lib/kept_choice";
import { STORE_NAMES, type ListingStore } from "../../../lib/listing_checks/finding";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { EditScopeContext } from "../edit_scope";
import { StorePushPanel } from "../StorePushPanel";
import { LanguageButtons } from "./LanguageButtons";
import {
  changed_fields,
  column_edits,
  language_edit_count,
  listing_op,
  LISTING_FIELDS,
  live_push_ready,
  store_only_field_enabled,
  STORE_ONLY_LIMITS,
} from "./listing_fields";
import { apple_values, live_languages, play_values, read_live_listing, type LiveListing } from "./live_listing";
import { StoreColumn } from "./StoreColumn";

const LIVE_METHOD = "listing.live";

interface LiveColumnProps {
  target: string;
  store: ListingStore;
  lang: string;
  saved: Record<string, string>;
  app_name: string;
  apple_editable: boolean;
  write: WriteHook;
}

function LiveColumn({ target, store, lang, saved, app_name, apple_editable, write }: LiveColumnProps) {
  const edits = useUnsavedEdits();
  const changed = column_edits(edits.list(target, "listings"), store, lang);
  const fields = LISTING_FIELDS[store].filter((field) => !field.folder_only);
  const pushed = changed_fields(changed);
  // The store now holds what was sent: the sent value becomes the saved one, which ends the edit.
  const after_push = () => {
    for (const [field, value] of Object.entries(pushed)) edits.set(target, listing_op(store, lang, field, value), "listings", value);
  };
  return (
    <StoreColumn
      store={store}
      lang={lang}
      fields={fields}
      saved={saved}
      limits={STORE_ONLY_LIMITS[store]}
      app_name={app_name}
      check_name={app_name}
      allowed={[]}
      look={(field) => ({ disabled: !store_only_field_enabled(store, field, apple_editable) })}
      foot={(findings) => {
        const ready = live_push_ready(changed, findings);
        const errors_block = changed.size > 0 && !ready;
        return (
          <StorePushPanel
            folder={target}
            write={write}
            method="listing.set"
            args={{ store, lang, fields: JSON.stringify(pushed) }}
            label={page_text(store === "play" ? "ed.storeOnlyApplyPlay" : "ed.storeOnlyApplyApple", { lang })}
            icon="upload"
            done={page_text(store === "play" ? "act.playListingDone" : "ai.pushed")}
            disabled={!ready}
            hint={errors_block ? page_text("ed.fixFirst") : undefined}
            after={after_push}
          />
        );
      }}
    />
  );
}

function LiveEditor({ app, live, read }: { app: AppRecord; live: LiveListing; read: ReadView<LiveListing> }) {
  const edits = useUnsavedEdits();
  const write = useWrite(app.target);
  const [chosen_id, set_chosen_id] = useState<string | null>(null);
  const languages = live_languages(live);
  const chosen = kept_choice(chosen_id, languages);
  const pending = edits.list(app.target, "listings");
  const play = chosen === null ? null : play_values(live, chosen);
  const apple = chosen === null ? null : apple_values(live, chosen);
  const apple_editable = live.apple?.editable !== false;
  const column = { target: app.target, app_name: app.name, apple_editable, write };
  return (
    <>
      {(["play", "apple"] as const).map((store) => {
        const error = live.errors?.[store];
        return error ? <Notice key={store} tone="bad" text={`${STORE_NAMES[store]}: ${error}`} /> : null;
      })}
      <Card title={page_text("ed.storeOnlyTitle")} sub={page_text("ed.storeOnlySub")} actions={<ReadControl state={read} />}>
        <Notice tone="info" text={page_text("ed.storeOnlyNote")} />
        <LanguageButtons
          label={page_text("lst.languages")}
          choices={languages.map((code) => ({ id: code, label: code, unsaved: language_edit_count(pending, { play: [code], apple: [code] }) }))}
          chosen={chosen ?? ""}
          onChoose={set_chosen_id}
        />
        {live.apple != null && !apple_editable && <Notice tone="warn" text={page_text("ed.noEditableVersion")} />}
        {chosen !== null && !play && !apple ? (
          <Notice tone="warn" text={page_text("ed.noStoreForLang", { lang: chosen })} />
        ) : (
          chosen !== null && (
            <div class="ls-columns">
              {play && <LiveColumn key={`play:${chosen}`} store="play" lang={chosen} saved={play} {...column} />}
              {apple && <LiveColumn key={`apple:${chosen}`} store="apple" lang={chosen} saved={apple} {...column} />}
            </div>
          )
        )}
      </Card>
    </>
  );
}

export function StoreOnlyListingEditor({ app }: { app: AppRecord }) {
  const read = useRead(app.target, LIVE_METHOD, { network: true, shape: read_live_listing });
  if (read.data === null) {
    if (read.loading) {
      return (
        <Card>
          <Skeleton lines={6} />
        </Card>
      );
    }
    if (read.unusable) return <UnusableNotice />;
    return (
      <EmptyState
        kind="listings"
        title={page_text("ed.liveEmpty")}
        text={read.error ?? page_text("ed.storeOnlyNote")}
        actions={
          <button type="button" class="btn btn-primary" onClick={() => void read.refresh(true)}>
            <Icon name="refresh" />
            {page_text("action.readStores")}
          </button>
        }
      />
    );
  }
  return (
    <EditScopeContext.Provider value={{ folder: app.target, area: "listings" }}>
      <div class="ed-editor ls-editor">
        <LiveEditor app={app} live={read.data} read={read} />
      </div>
    </EditScopeContext.Provider>
  );
}
