// The side bar's choices kept across restarts. Storage that cannot be read gives the defaults, and
// a refused write only loses the choice for the next start.
import type { SideGroupId, StudioFilter } from "./side_groups";

export const COLLAPSED_KEY = "ferroquill.side.v1";
export const STUDIO_KEY = "ferroquill.side.studio.v1";
const GROUP_PREFIX = "g:";

type Storage = Pick<globalThis.Storage, "getItem" | "setItem" | "removeItem">;

function page_storage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

function stored(key: string, storage: Storage | null): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function store(write: (storage: Storage) => void, storage: Storage | null): void {
  try {
    if (storage) write(storage);
  } catch {
    // the choice holds for this page's life
  }
}

export function read_collapsed(storage: Storage | null = page_storage()): Set<SideGroupId> {
  const text = stored(COLLAPSED_KEY, storage);
  if (text === null) return new Set();
  try {
    const value: unknown = JSON.parse(text);
    if (!Array.isArray(value) || !value.every((entry) => typeof entry === "string")) return new Set();
    return new Set(
      (value as string[]).filter((entry) => entry.startsWith(GROUP_PREFIX)).map((entry) => entry.slice(GROUP_PREFIX.length) as SideGroupId),
    );
  } catch {
    return new Set();
  }
}

export function write_collapsed(groups: ReadonlySet<SideGroupId>, storage: Storage | null = page_storage()): void {
  store((target) => target.setItem(COLLAPSED_KEY, JSON.stringify([...groups].map((group) => GROUP_PREFIX + group))), storage);
}

export function read_studio_filter(storage: Storage | null = page_storage()): StudioFilter {
  const text = stored(STUDIO_KEY, storage);
  return text === null || text === "" ? null : text;
}

export function write_studio_filter(filter: StudioFilter, storage: Storage | null = page_storage()): void {
  store((target) => (filter === null ? target.removeItem(STUDIO_KEY) : target.setItem(STUDIO_KEY, filter)), storage);
}
