// The page-wide list of what the mounted screens can export, one entry per screen scope, with a
// subscribe/snapshot pair for the menu.
import type { ExportItem } from "./export_item";

export class ExportRegistry {
  private readonly scopes = new Map<string, readonly ExportItem[]>();
  private readonly listeners = new Set<() => void>();
  private snapshot: readonly ExportItem[] = [];

  /** Puts the scope's items in place of its earlier ones; the returned list identifies this registration. */
  set(scope: string, items: readonly ExportItem[]): readonly ExportItem[] {
    this.scopes.set(scope, items);
    this.changed();
    return items;
  }

  /** Removes the scope's items, unless a later registration of the scope replaced them. */
  remove(scope: string, registered: readonly ExportItem[]): void {
    if (this.scopes.get(scope) !== registered) return;
    this.scopes.delete(scope);
    this.changed();
  }

  /** Every scope's items in one list; the same list until something changes. */
  items(): readonly ExportItem[] {
    return this.snapshot;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private changed(): void {
    this.snapshot = [...this.scopes.values()].flat();
    for (const listener of [...this.listeners]) listener();
  }
}

export const export_registry = new ExportRegistry();
