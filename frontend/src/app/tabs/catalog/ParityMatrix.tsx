// One card per catalogue item: its kind, where the config sells it, its largest price gap and its
// state on each store; a catalogue of thousands draws the cards in and near the view.
import type { DataValue } from "../../../data/data_provider";
import { useDataValue } from "../../../data/data_provider";
import type { ReadView } from "../../../data/read_hooks";
import type { Store } from "../../../host/host_records";
import type { AppRecord } from "../../../lib/app_record";
import { display_cut } from "../../../lib/display_cut";
import type { CatalogConfig, CatalogItem, CatalogStore, CatalogStoreState } from "../../../lib/store_data/catalog";
import { copy_with_toast, open_in_console_item } from "../../../menus/app_actions";
import type { MenuList } from "../../../menus/menu_entry";
import { useContextMenu } from "../../../menus/use_context_menu";
import { useNav, type Nav } from "../../../shell/nav_context";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { LongList } from "../../../ui/LongList";
import type { IconName } from "../../../ui/icon_names";
import { ReadControl } from "../../../ui/ReadControl";
import { Section } from "../../../ui/Section";
import type { CatalogComparison } from "./catalog_reads";
import { cell_notes, config_stores, gap_text, gap_tone, item_tone } from "./parity";

const STATE_ICONS: Readonly<Record<CatalogStoreState, IconName>> = {
  ok: "check",
  warn: "alert",
  error: "x",
  na: "dot",
  unknown: "info",
};

const CONFIG_STORES = { both: "iOS + Android", ios: "iOS", android: "Android" } as const;

function config_text(item: CatalogItem, config: CatalogConfig): string {
  if (item.kind === "extra") return page_text("cat.notInConfig");
  const stores = config_stores(item.id, config);
  return `${page_text("col.config")}: ${stores === "neither" ? page_text("cat.na") : CONFIG_STORES[stores]}`;
}

function StoreCell({ name, store }: { name: string; store: CatalogStore }) {
  return (
    <div class="parity-store" data-state={store.state}>
      <span class="parity-store-name">{name}</span>
      <span class="parity-store-state">
        <Icon name={STATE_ICONS[store.state]} size={14} />
        {page_text(`cat.${store.state}`)}
      </span>
      {cell_notes(store.notes).map((note, index) => (
        <span key={index} class="parity-note selectable">
          {note}
        </span>
      ))}
    </div>
  );
}

function GapChip({ item, compared }: { item: CatalogItem; compared: boolean }) {
  if (item.maxDiff !== null) {
    return <Chip tone={gap_tone(item.maxDiff)} text={`Δ ${gap_text(item.maxDiff)}`} title={page_text("col.priceGap")} />;
  }
  return <span class="parity-gap-none">{compared ? page_text("cat.noGap") : "–"}</span>;
}

function kind_chip(item: CatalogItem) {
  if (item.kind === "extra") return <Chip tone="warn" text={page_text("cat.extra")} />;
  return <Chip tone="neutral" text={page_text(item.kind === "subscription" ? "cat.sub" : "cat.product")} />;
}

function item_menu(item: CatalogItem, app: AppRecord, data: DataValue, nav: Nav, stores: readonly Store[]): MenuList {
  return [
    { label: page_text("cm.copyProductId"), icon: "copy", onSelect: () => void copy_with_toast(data, item.id) },
    { label: page_text("cm.showPrices"), icon: "coins", onSelect: () => nav.go({ screen: "app", appId: app.key, tab: "prices" }) },
    "sep",
    ...stores.map((store) => open_in_console_item(data, app, store)),
  ];
}

interface ParityMatrixProps {
  app: AppRecord;
  config: CatalogConfig;
  items: readonly CatalogItem[];
  diff: ReadView<CatalogComparison>;
  when: string | null;
}

export function ParityMatrix({ app, config, items, diff, when }: ParityMatrixProps) {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const compared = diff.data !== null;
  const platforms = data.statusFor(app)?.app?.platforms;
  const stores: Store[] = [...(platforms?.ios ? (["ios"] as const) : []), ...(platforms?.android ? (["android"] as const) : [])];
  return (
    <Section
      title={page_text("cat.matrix")}
      icon="grid"
      sub={when ? page_text("common.readWhen", { when }) : page_text("cat.configOnly")}
      actions={<ReadControl state={diff} label={page_text("cat.compare")} />}
    >
      <LongList
        class="parity-matrix"
        items={items}
        item={(item) => (
          <li key={item.id} class={`parity-item tone-${item_tone(item)}`} {...attach(() => item_menu(item, app, data, nav, stores), `parity:${item.id}`)}>
            <div class="parity-head">
              <Icon name={item.kind === "subscription" ? "refresh" : "tag"} />
              <span class="parity-id mono-id selectable">{display_cut(item.id)}</span>
              {kind_chip(item)}
              <span class="parity-config">{config_text(item, config)}</span>
              <GapChip item={item} compared={compared} />
            </div>
            <div class="parity-stores">
              <StoreCell name="App Store" store={item.ios} />
              <StoreCell name="Google Play" store={item.android} />
            </div>
          </li>
        )}
      />
    </Section>
  );
}
