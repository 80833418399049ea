// What the data provider holds: the saved-state lists, the apps made from them, the last portfolio
// reads and the mute. The reading's progress and the toasts change too often to be part of it
// (see progress_hooks).
import type { Account, AccountCheck, AppInfo, CachedRead, Overrides, ProjectView, Settings, SidecarStatus, StoreAppList, Studio } from "../host/host_records";
import { DEFAULT_SETTINGS } from "../host/settings_defaults";
import type { AppRecord } from "../lib/app_record";
import type { LiveSnapshot, Portfolio } from "./portfolio_lookup";
import type { SchedulerStats } from "./read_scheduler";

export type AccountHealth = { check: AccountCheck; at: string } | { error: string; at: string };

export type PortfolioBusy = "live" | "offline" | null;

/** What the side bar's read line shows: the reading's progress and whether reading is on. */
export interface ReaderState extends SchedulerStats {
  autoRead: boolean;
}

export interface DataState {
  ready: boolean;
  info: AppInfo | null;
  projects: ProjectView[];
  accounts: Account[];
  studios: Studio[];
  overrides: Overrides;
  settings: Settings;
  storeApps: Record<string, CachedRead<StoreAppList> | null>;
  accountHealth: Record<string, AccountHealth>;
  apps: AppRecord[];
  sidecar: SidecarStatus | null;
  sidecarError: string | null;
  portfolio: Portfolio | null;
  live: LiveSnapshot | null;
  portfolioBusy: PortfolioBusy;
  portfolioError: string | null;
  importBusy: boolean;
  icons: Record<string, string | null>;
  muteUntil: number;
}

const EMPTY_OVERRIDES: Readonly<Overrides> = { pairs: [], unpairs: [], links: [], appStudio: [], ignored: [] };

export function initial_state(muteUntil: number): DataState {
  const settings = structuredClone(DEFAULT_SETTINGS) as Settings;
  return {
    ready: false,
    info: null,
    projects: [],
    accounts: [],
    studios: [],
    overrides: { ...EMPTY_OVERRIDES },
    settings,
    storeApps: {},
    accountHealth: {},
    apps: [],
    sidecar: null,
    sidecarError: null,
    portfolio: null,
    live: null,
    portfolioBusy: null,
    portfolioError: null,
    importBusy: false,
    icons: {},
    muteUntil,
  };
}
