// The mute of desktop notifications outlives a reload of the page through browser storage.

export const MUTE_STORAGE_KEY = "ferroquill.muteUntil";

type Storage = Pick<globalThis.Storage, "getItem" | "setItem">;

function page_storage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** Time in ms until which notifications are muted; 0 when nothing (readable) is stored. */
export function load_mute_until(storage: Storage | null = page_storage()): number {
  try {
    const stored = storage?.getItem(MUTE_STORAGE_KEY);
    const until = stored === null || stored === undefined || stored.trim() === "" ? NaN : Number(stored);
    return Number.isFinite(until) && until > 0 ? until : 0;
  } catch {
    return 0;
  }
}

export function save_mute_until(until: number, storage: Storage | null = page_storage()): void {
  try {
    storage?.setItem(MUTE_STORAGE_KEY, String(until));
  } catch {
    // A mute that is not kept still holds for this page's life.
  }
}

export const mute_until_after = (now: number, minutes: number) => (minutes > 0 ? now + minutes * 60_000 : 0);
