// "Price sheet": export the prices, pick a sheet to compare, or work with the folder's own sheet.
import { pick_price_sheet, reveal_in_folder } from "../../../data/desktop";
import type { ReadView } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import { useDataValue } from "../../../data/data_provider";
import { prices_export } from "../../../exports/export_items";
import { save_export } from "../../../exports/save_export";
import { error_text } from "../../../host/error_text";
import type { ProjectView } from "../../../host/host_records";
import type { AppRecord } from "../../../lib/app_record";
import type { MenuList } from "../../../menus/menu_entry";
import { useMenuButton } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Icon } from "../../../ui/Icon";
import type { CurrentPrices } from "./price_reads";
import { sheet_in_folder } from "./price_view";
import type { SheetChoice } from "./sheet_comparison";

interface SheetCardProps {
  app: AppRecord;
  project: ProjectView;
  current: ReadView<CurrentPrices>;
  hook: WriteHook;
  onCompare: (choice: Exclude<SheetChoice, null>) => void;
  now: number;
}

const EXPORT_ACTION = { method: "prices.export", args: {} } as const;

export function SheetCard({ app, project, current, hook, onCompare, now }: SheetCardProps) {
  const data = useDataValue();
  const menu_button = useMenuButton();

  const pick = async () => {
    try {
      const path = await pick_price_sheet(project.id);
      if (path) onCompare({ csv: path });
    } catch (failure) {
      data.toast({ kind: "bad", title: page_text("prices.pickFailed"), detail: error_text(failure) });
    }
  };
  const reveal = async (relative: string) => {
    try {
      await reveal_in_folder(project.id, relative);
    } catch (failure) {
      data.toast({ kind: "bad", title: page_text("prices.noSheetYet"), detail: error_text(failure) });
    }
  };
  const sheet = sheet_in_folder(current.data?.csv, project.path);
  const more = (): MenuList => [
    {
      label: page_text("prices.writeProject"),
      icon: "download",
      disabled: hook.busy !== null ? page_text("cm.busy") : false,
      onSelect: () =>
        void hook.run({
          ...EXPORT_ACTION,
          title: page_text("act.pricesExport"),
          done: page_text("act.pricesExported"),
        }),
    },
    { label: page_text("prices.compareProject"), icon: "layers", onSelect: () => onCompare({}) },
    sheet !== null && { label: page_text("prices.showSheet"), icon: "folder", onSelect: () => void reveal(sheet) },
  ];

  return (
    <Card
      title={page_text("prices.sheetTitle")}
      icon="clipboard"
      sub={page_text("prices.sheetSub")}
      foot={<p class="card-foot">{page_text("prices.sheetNote")}</p>}
    >
      <div class="prices-sheet-actions">
        <button type="button" class="btn" onClick={() => void pick()}>
          <Icon name="upload" />
          {page_text("prices.pickSheet")}
        </button>
        {current.data ? (
          <button type="button" class="btn btn-primary" onClick={() => void save_export(prices_export(app.name, current.data, now), data.toast)}>
            <Icon name="download" />
            {page_text("prices.exportCsv")}
          </button>
        ) : (
          <button type="button" class="btn btn-primary" disabled={current.loading} onClick={() => void current.refresh(true)}>
            <Icon name="refresh" {...(current.loading ? { class: "spin" } : {})} />
            {page_text("prices.readFirst")}
          </button>
        )}
        <button type="button" class="btn btn-ghost" {...menu_button(more, `prices-sheet:${app.key}`)}>
          <Icon name="more" />
          {page_text("cm.more")}
        </button>
      </div>
    </Card>
  );
}
