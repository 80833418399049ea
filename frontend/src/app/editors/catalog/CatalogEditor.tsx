// The editor of the folder's in-app products and subscription groups. Saving writes the config
// file; the stores get the saved catalogue through their own pushes, never a live price change.
import { useMemo } from "preact/hooks";
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { LongList } from "../../../ui/LongList";
import type { EditorProps } from "../editor_props";
import type { EditableProject } from "../editable_project";
import { config_text } from "../field_rules";
import { TextField } from "../fields/TextField";
import { SavePanel } from "../SavePanel";
import { StorePushPanel } from "../StorePushPanel";
import { catalog_of, catalog_pushes, group_path, item_limits, listing_path, type Catalog, type CatalogGroup, type StorePush } from "./catalog_model";
import { ProductItem } from "./ProductItem";
import { SubscriptionItem } from "./SubscriptionItem";

const GROUP_NAME_LIMIT = 30;

function GroupPanel({ group, data }: { group: CatalogGroup; data: EditableProject }) {
  const path = group_path(group.name);
  const limits = item_limits(data.limits, "appleSub");
  const languages = useMemo(() => data.languages.map((language) => language.id), [data.languages]);
  return (
    <Card title={page_text("ed.groupTitle", { name: group.name })} sub={page_text("ed.groupSub")}>
      {/* A name per language: of a folder with hundreds, only those in and near the view are drawn. */}
      <LongList
        class="ed-grid ed-language-list"
        grid
        items={languages}
        item={(language) => (
          <li key={language}>
            <fieldset class="ed-language">
              <legend>{display_cut(language)}</legend>
              <TextField
                label={page_text("ed.groupName")}
                to_op={config_text(listing_path(path, language, "name"))}
                saved={group.listings?.[language]?.["name"]}
                limit={GROUP_NAME_LIMIT}
              />
            </fieldset>
          </li>
        )}
      />
      <div class="ed-items">
        {group.subscriptions.map((subscription) => (
          <SubscriptionItem key={subscription.id} group={group.name} subscription={subscription} languages={languages} limits={limits} />
        ))}
      </div>
    </Card>
  );
}

const DONE_KEYS: Record<StorePush["done"], string> = { pushed: "ai.pushed", uploaded: "act.uploaded", play: "ed.playCatalogDone" };

interface ApplyProps {
  data: EditableProject;
  catalog: Catalog;
  folder: string;
  write: WriteHook;
  blocked: string | null;
}

function ApplyPanel({ data, catalog, folder, write, blocked }: ApplyProps) {
  const pushes = catalog_pushes(data, catalog);
  const columns = [
    { store: "Google Play", list: pushes.play },
    { store: "App Store", list: pushes.apple },
  ].filter((column) => column.list !== null && column.list.length > 0);
  if (columns.length === 0) return null;
  return (
    <Card title={page_text("ed.applyTitle")} sub={page_text("ed.applyCatalogSub")}>
      <div class="ed-columns">
        {columns.map((column) => (
          <div key={column.store} class="ed-column">
            <h4>{column.store}</h4>
            {column.list?.map((push) => (
              <StorePushPanel
                key={push.method}
                folder={folder}
                write={write}
                blocked={blocked}
                icon="upload"
                method={push.method}
                label={page_text(push.label)}
                done={page_text(DONE_KEYS[push.done])}
              />
            ))}
          </div>
        ))}
      </div>
      <p class="muted small">{page_text("ed.priceGate")}</p>
    </Card>
  );
}

export function CatalogEditor({ folder, data, after_save }: EditorProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  const catalog = catalog_of(data.config);
  const languages = data.languages.map((language) => language.id);
  const files = data.files.config ? [data.files.config] : [];
  const blocked = edits.count(folder, "catalog") > 0 ? page_text("ed.saveFirst") : null;
  const empty = catalog.products.length === 0 && catalog.groups.length === 0;
  return (
    <div class="ed-editor">
      {empty && (
        <Card title={page_text("ed.catalogTitle")}>
          <EmptyState kind="catalog" title={page_text("ed.catalogEmpty")} text={page_text("ed.catalogEmptyText")} compact level={3} />
        </Card>
      )}
      {catalog.products.length > 0 && (
        <Card title={page_text("ed.productsTitle")} sub={page_text("ed.productsSub")}>
          <div class="ed-items">
            {catalog.products.map((product) => (
              <ProductItem key={product.id} product={product} languages={languages} limits={item_limits(data.limits, "iap")} />
            ))}
          </div>
        </Card>
      )}
      {catalog.groups.map((group) => (
        <GroupPanel key={group.name} group={group} data={data} />
      ))}
      <SavePanel folder={folder} area="catalog" files={files} git={data.git} after_save={after_save} />
      <ApplyPanel data={data} catalog={catalog} folder={folder} write={write} blocked={blocked} />
    </div>
  );
}
