// An app as every screen of the main page sees it: an app folder with the store apps it was
// matched with, or store apps without a folder, alone or as a pair.
import type { ProjectView, Store } from "../host/host_records";
import { page_text } from "../texts/page_text";
import type { StoreAppEntry } from "./store_apps";

/** A store app as one account sees it. */
export interface ListedStoreApp {
  /** Its store app key ("ios:<account>:<app id>", "android:<account>:<package>"). */
  key: string;
  account: string;
  store: Store;
  app: StoreAppEntry;
}

export type Pairing = "folder" | "manual" | "id" | "close" | "name" | "single";

export interface AppRecord {
  /** The folder's id, or a store-only app's store target. */
  key: string;
  /** What every read of the app addresses; the same as `key`. */
  target: string;
  name: string;
  project: ProjectView | null;
  /** The store app of each side, null when there is none or that side is ignored. */
  ios: ListedStoreApp | null;
  android: ListedStoreApp | null;
  studio: string | null;
  pairing: Pairing;
  /** The ignore entries that stand for the whole app. */
  ignoreKeys: string[];
  ignored: boolean;
  /** The sides ignored while the app itself is not. */
  ignoredStores: Store[];
  /** The ignore entry of each side, null for a side a store-only app does not have. */
  sideKeys: Record<Store, string | null>;
  storeIcon: string | null;
}

/**
 * The target of an app without a folder: "store:" and its sides joined by ";", iOS first, as
 * "ios:<account>:<app id>:<bundle id>" and "android:<account>:<package>"; the host parses it back.
 */
export function store_target(ios: ListedStoreApp | null, android: ListedStoreApp | null): string {
  const parts: string[] = [];
  if (ios) parts.push(`ios:${ios.account}:${ios.app.id}:${ios.app.bundleId}`);
  if (android) parts.push(`android:${android.account}:${android.app.id}`);
  return `store:${parts.join(";")}`;
}

/** How the app came together, in words: "Paired by hand", "One store only" ... */
export function pairing_text(pairing: Pairing): string {
  return page_text(`pair.${pairing}`);
}
