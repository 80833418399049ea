// The shell's "Export" button and its menu of what the mounted screens can save.
// The in-page menu kit will take over the menu's keyboard and outside-press handling; until then
// this small menu does the same on its own.
import { useEffect, useRef, useState } from "preact/hooks";
import { useData } from "../data/data_context";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import type { ExportItem } from "./export_item";
import { export_registry, type ExportRegistry } from "./export_registry";
import { useExportItems } from "./register_exports";
import { save_export } from "./save_export";

function EntryNote({ item }: { item: ExportItem }) {
  if (item.disabled !== false) return <span class="export-note">{item.disabled}</span>;
  return (
    <span class="export-note">
      .{item.kind}
      {item.personal && (
        <>
          {" · "}
          {page_text("export.personal")} <Icon name="lock" size={12} />
        </>
      )}
    </span>
  );
}

function entries(menu: HTMLElement | null): HTMLElement[] {
  return menu ? [...menu.querySelectorAll<HTMLElement>('[role="menuitem"]')] : [];
}

export function ExportMenu({ registry = export_registry }: { registry?: ExportRegistry }) {
  const items = useExportItems(registry);
  const { toast } = useData();
  const [open, set_open] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) return;
    entries(menu.current)[0]?.focus();
    const press = (event: PointerEvent) => {
      const target = event.target as Node | null;
      if (!menu.current?.contains(target) && !button.current?.contains(target)) set_open(false);
    };
    document.addEventListener("pointerdown", press);
    return () => document.removeEventListener("pointerdown", press);
  }, [open]);

  if (items.length === 0) return null;

  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      set_open(false);
      button.current?.focus();
      return;
    }
    const step = event.key === "ArrowDown" ? 1 : event.key === "ArrowUp" ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    const list = entries(menu.current);
    const at = list.indexOf(document.activeElement as HTMLElement);
    list[(at + step + list.length) % list.length]?.focus();
  };

  const choose = (item: ExportItem) => {
    set_open(false);
    void save_export(item, toast);
  };

  return (
    <div class="export-menu">
      <button
        ref={button}
        type="button"
        class="btn export-button"
        title={page_text("export.hint")}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => set_open(!open)}
      >
        <Icon name="download" />
        {page_text("export.button")}
      </button>
      {open && (
        <div ref={menu} class="export-list" role="menu" aria-label={page_text("export.button")} onKeyDown={on_key}>
          {items.map((item) => (
            <button
              key={item.id}
              type="button"
              role="menuitem"
              class="export-entry"
              aria-disabled={item.disabled !== false}
              tabIndex={-1}
              onClick={() => choose(item)}
            >
              <Icon name={item.icon} />
              <span class="export-label">
                {item.label}
                <EntryNote item={item} />
              </span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
