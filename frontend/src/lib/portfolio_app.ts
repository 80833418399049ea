// One app of the tool's portfolio read, as the page reads it. Every member may be missing: the
// tool leaves out what it could not read, and an older tool knows fewer members.
import type { ReleaseEntry, VersionTrain } from "./release_model";
import type { StoreSide } from "./store_side";

export type { StoreSide } from "./store_side";

/** Per store: a text, empty or missing when there is nothing to say. */
export type PerStore<T> = Partial<Record<StoreSide, T | null>>;

export interface PortfolioRelease {
  /** "live" when the stores were read, anything else for the tool's offline look. */
  source?: string;
  all?: readonly ReleaseEntry[];
  current?: VersionTrain | null;
  next?: VersionTrain | null;
}

export interface PortfolioCatalog {
  checked?: string;
  ok?: boolean;
  missingIos?: readonly string[];
  missingAndroid?: readonly string[];
  onlyIos?: readonly string[];
  onlyAndroid?: readonly string[];
  products?: number;
  subscriptions?: number;
}

export interface PortfolioSummary {
  apple?: { appId?: string | null; bundleId?: string | null } | null;
  play?: { packageName?: string | null } | null;
  profile?: string | null;
  /** How many products and subscriptions the folder's config sells. */
  products?: number | null;
  subscriptions?: number | null;
  games?: unknown;
  /** The product and subscription ids the config sets up on each store. */
  catalog?: { ios?: readonly string[] | null; android?: readonly string[] | null } | null;
  playRelease?: { category?: string | null; managedPublishing?: boolean | null; countries?: number } | null;
}

export interface PortfolioApp {
  /** The app folder's path, or a store-only app's target. */
  project?: string;
  app?: {
    name?: string;
    id?: string;
    platforms?: {
      ios?: { bundleId?: string | null; ascAppId?: string | null } | null;
      android?: { packageName?: string | null; appId?: string | null; developerId?: string | null } | null;
    } | null;
  } | null;
  summary?: PortfolioSummary | null;
  release?: PortfolioRelease | null;
  storeErrors?: PerStore<string>;
  /** Per store, the time since which its releases are carried over from an earlier read. */
  staleStores?: PerStore<string>;
  catalog?: PortfolioCatalog | null;
  check?: { problems?: readonly string[]; warnings?: readonly string[] } | null;
  errors?: readonly string[];
}
