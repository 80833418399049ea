// The page's builders by key, so that a pinned panel can ask again for what its component shows now.
import { normalize_menu, type MenuList, type NormalMenu } from "./menu_entry";

export type MenuBuilder = () => MenuList;
type Watcher = () => void;

export class MenuBuilderRegistry {
  private readonly builders = new Map<string, MenuBuilder>();
  private readonly watchers = new Map<string, Set<Watcher>>();
  private readonly changed = new Set<string>();

  /** `schedule` runs the batched notifications once the current turn is over. */
  // Wrapped: the browser's queueMicrotask refuses any `this` but the window.
  constructor(private readonly schedule: (flush: () => void) => void = (flush) => queueMicrotask(flush)) {}

  set(key: string, builder: MenuBuilder): void {
    this.builders.set(key, builder);
    this.mark_changed(key);
  }

  remove(key: string): void {
    if (this.builders.delete(key)) this.mark_changed(key);
  }

  /** The builder's entries now, normalised; null when the key has no builder or the builder fails. */
  build(key: string): NormalMenu | null {
    const builder = this.builders.get(key);
    if (!builder) return null;
    try {
      return normalize_menu(builder());
    } catch {
      return null;
    }
  }

  /** Tells `watcher` of every change of the key's builder; returns the function that stops it. */
  watch(key: string, watcher: Watcher): () => void {
    const set = this.watchers.get(key) ?? new Set<Watcher>();
    set.add(watcher);
    this.watchers.set(key, set);
    return () => {
      set.delete(watcher);
      if (set.size === 0 && this.watchers.get(key) === set) this.watchers.delete(key);
    };
  }

  // Components register their builders on every render; one notice per key and turn is enough.
  private mark_changed(key: string): void {
    const first = this.changed.size === 0;
    this.changed.add(key);
    if (first) this.schedule(() => this.flush());
  }

  private flush(): void {
    const keys = [...this.changed];
    this.changed.clear();
    for (const key of keys) {
      for (const watcher of [...(this.watchers.get(key) ?? [])]) watcher();
    }
  }
}
