// Screens offer their exports for as long as they are mounted.
import { useEffect, useRef, useState } from "preact/hooks";
import type { ExportItem } from "./export_item";
import { export_registry, type ExportRegistry } from "./export_registry";

/**
 * Registers the items under the scope while the calling component is mounted. The menu only
 * changes when what it shows changes; saving always builds from the items of the latest render.
 */
export function register_exports(scope: string, items: readonly ExportItem[], registry: ExportRegistry = export_registry): void {
  const latest = useRef(items);
  latest.current = items;
  const shown = JSON.stringify(items.map((item) => [item.id, item.label, item.disabled, item.file]));
  useEffect(() => {
    const registered = latest.current.map((item) => ({
      ...item,
      build: () => (latest.current.find((current) => current.id === item.id) ?? item).build(),
    }));
    registry.set(scope, registered);
    return () => registry.remove(scope, registered);
  }, [scope, shown, registry]);
}

/** The items of every mounted screen, kept current. */
export function useExportItems(registry: ExportRegistry = export_registry): readonly ExportItem[] {
  const [items, set_items] = useState(() => registry.items());
  useEffect(() => {
    set_items(registry.items());
    return registry.subscribe(() => set_items(registry.items()));
  }, [registry]);
  return items;
}
