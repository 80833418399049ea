// The store apps of the listed accounts while the app list is built: each app goes to at most one
// app of the list, so every step takes from what the steps before it left free.
import type { ListedStoreApp } from "./app_record";

export class StoreAppPool {
  /** Every store app, in account order and then list order. */
  readonly apps: readonly ListedStoreApp[];
  private readonly index = new Map<string, number>();
  private readonly taken = new Set<string>();

  constructor(apps: readonly ListedStoreApp[]) {
    this.apps = apps;
    apps.forEach((app, position) => {
      if (!this.index.has(app.key)) this.index.set(app.key, position);
    });
  }

  get(key: string): ListedStoreApp | null {
    const position = this.index.get(key);
    return position === undefined ? null : (this.apps[position] ?? null);
  }

  /** The apps with these keys that exist and are free, in the order of the keys (a user's links keep theirs). */
  free_of(keys: Iterable<string>): ListedStoreApp[] {
    return [...new Set(keys)].flatMap((key) => this.get(key) ?? []).filter((app) => this.is_free(app));
  }

  is_free(app: ListedStoreApp): boolean {
    return !this.taken.has(app.key);
  }

  /** The free app with that key, now taken; null when there is none or it was taken before. */
  take(key: string): ListedStoreApp | null {
    const app = this.get(key);
    if (!app || this.taken.has(key)) return null;
    this.taken.add(key);
    return app;
  }

  free(): ListedStoreApp[] {
    return this.apps.filter((app) => this.is_free(app));
  }
}
