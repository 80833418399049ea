// The shell's "Export" button and its menu of what the mounted screens can save.
import { useData, type ToastRecord } from "../data/data_context";
import type { MenuItem } from "../menus/menu_entry";
import { tooltip_while_closed, useMenuButton } from "../menus/use_context_menu";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import type { ExportItem } from "./export_item";
import { export_registry, type ExportRegistry } from "./export_registry";
import { useExportItems } from "./register_exports";
import { save_export } from "./save_export";

/**
 * Under the label: why the item cannot be saved now, else the file kind and whether it holds
 * personal data. An item that cannot be saved stays choosable, so that choosing it says why.
 */
function export_entry(item: ExportItem, toast: (record: ToastRecord) => string): MenuItem {
  const entry: MenuItem = { label: item.label, icon: item.icon, onSelect: () => void save_export(item, toast) };
  if (item.disabled !== false) return { ...entry, note: item.disabled };
  if (!item.personal) return { ...entry, note: `.${item.kind}` };
  return { ...entry, note: `.${item.kind} · ${page_text("export.personal")}`, noteIcon: "lock" };
}

export function ExportMenu({ registry = export_registry }: { registry?: ExportRegistry }) {
  const items = useExportItems(registry);
  const { toast } = useData();
  const menu = useMenuButton();
  if (items.length === 0) return null;
  const button = menu(() => items.map((item) => export_entry(item, toast)));
  return (
    <button type="button" class="btn export-button" title={tooltip_while_closed(button, page_text("export.hint"))} {...button}>
      <Icon name="download" />
      {page_text("export.button")}
    </button>
  );
}
