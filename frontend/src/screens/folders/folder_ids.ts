// The store ids an app folder's card shows: what the tool's last portfolio read of the folder found.
import type { Store } from "../../host/host_records";
import type { PortfolioApp } from "../../lib/portfolio_app";

export interface FolderStoreId {
  store: Store;
  /** The bundle id or package name; null when no read named it. */
  id: string | null;
  /** The read is known and has no app on this store. */
  off: boolean;
}

const known = (id: string | null | undefined) => (typeof id === "string" && id.trim() !== "" ? id.trim() : null);

export function folder_store_ids(entry: PortfolioApp | undefined): [FolderStoreId, FolderStoreId] {
  const platforms = entry?.app?.platforms;
  const ios = known(platforms?.ios?.bundleId) ?? known(entry?.summary?.apple?.bundleId);
  const android = known(platforms?.android?.packageName) ?? known(entry?.summary?.play?.packageName);
  return [
    { store: "ios", id: ios, off: entry !== undefined && !platforms?.ios && ios === null },
    { store: "android", id: android, off: entry !== undefined && !platforms?.android && android === null },
  ];
}

/** The app's name from its config once the tool has read it; the folder's name until then. */
export function folder_app_name(folder: { name: string }, entry: PortfolioApp | undefined): string {
  return known(entry?.app?.name) ?? folder.name;
}
