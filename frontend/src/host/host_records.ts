// The host's records as the pages receive them: member names exactly as the host writes them.
import type { ToolResult } from "./tool_result";

export type Store = "ios" | "android";
export type AccountKind = "play" | "apple";
export type UpdateChannel = "stable" | "beta" | "dev";

/** A failed command's answer as a rule; the shell itself may refuse with a bare text instead. */
export interface CommandError {
  code: number;
  message: string;
  data?: unknown;
}

export interface AppInfo {
  version: string;
  identifier: string;
  platform: string;
  debug: boolean;
  home: string | null;
}

export interface SidecarStatus {
  running: boolean;
  version: string | null;
  protocol: string | null;
  methods: unknown[];
  tool: unknown;
}

export interface Account {
  id: string;
  label: string;
  kind: AccountKind;
  created: string;
  studio: string | null;
  profile: string | null;
  developerId: string | null;
}

export type StudioColor = "indigo" | "violet" | "rose" | "amber" | "emerald" | "teal" | "sky" | "slate";

export interface Studio {
  id: string;
  name: string;
  color: StudioColor;
  logo: string | null;
  created: string;
}

export interface ProjectView {
  id: string;
  path: string;
  name: string;
  playAccount: string | null;
  appleAccount: string | null;
  added: string;
  missing: boolean;
  ferroquillPin: string | null;
}

export interface Pair {
  ios: string;
  android: string;
}

export interface Overrides {
  pairs: Pair[];
  unpairs: Pair[];
  links: { key: string; project: string }[];
  appStudio: { key: string; studio: string }[];
  ignored: string[];
}

export interface QuietHours {
  enabled: boolean;
  from: string;
  to: string;
}

export interface Settings {
  refresh: {
    autoMinutes: number;
    onLaunch: boolean;
    parallel: number;
    icons: boolean;
    autoRead: boolean;
    everyMinutes: number;
  };
  cache: { keepDays: number };
  notify: {
    reviewState: boolean;
    rejected: boolean;
    approved: boolean;
    live: boolean;
    lowReviews: boolean;
    crash: boolean;
    quietHours: QuietHours;
  };
  channel: UpdateChannel;
}

export interface Workspace {
  studios: Studio[];
  overrides: Overrides;
  settings: Settings;
}

/** A saved read of the read cache with the time it was read. */
export interface CachedRead<T = ToolResult> {
  value: T;
  at: string;
}

/**
 * `page_start`: what the first frame shows, in one answer. A member the host could not read is
 * absent and its text is under `errors`; `sidecar` is null until the tool runs and never holds
 * its tool list; `interruptedFixRuns` lists the assistant runs the program's last end cut short,
 * `undoableFixRuns` the finished ones still waiting for their undo.
 */
export interface PageStart {
  info?: AppInfo;
  projects?: ProjectView[];
  accounts?: Account[];
  workspace?: Workspace;
  storeApps?: StoreAppsEntry[];
  live?: CachedRead<PortfolioAnswer> | null;
  sidecar?: SidecarStatus | null;
  interruptedFixRuns?: unknown[];
  undoableFixRuns?: unknown[];
  errors?: Record<string, string>;
}

export interface CacheInfo {
  rows: number;
  bytes: number;
  oldest: string | null;
  file_bytes: number;
}

/** One app of a store account's app list, with further members of the tool's list. */
export interface StoreApp {
  store: Store;
  id: string;
  bundleId: string;
  name: string;
  platform: string[];
  icon: string | null;
  [member: string]: unknown;
}

export interface StoreAppList {
  apps: StoreApp[];
  [member: string]: unknown;
}

export interface StoreAppsEntry {
  account: string;
  entry: CachedRead<StoreAppList> | null;
}

export type AccountCheckStatus = "ok" | "no-apps" | "permission" | "revoked" | "api-disabled" | "error";

export interface AccountGrant {
  packageName: string;
  registered: boolean;
  missing: string[];
  grants: string[];
  enabledApis: string[];
}

/** The tool's key check: a tool result with the check's own members beside the usual ones. */
export interface AccountCheck extends ToolResult {
  status?: AccountCheckStatus;
  message?: string;
  fix?: string;
  docs?: string;
  principal?: string;
  source?: string;
  grants?: AccountGrant[];
}

export interface PortfolioAnswer {
  /** The app entries of the tool's portfolio read, in order; their shape is the tool's. */
  apps: Record<string, unknown>[];
  at: string;
}

export type WriteWithConfirmAnswer =
  | { confirmed: false; stage: "dry-run" | "dialog"; dryRun: ToolResult }
  | { confirmed: true; stage: "done"; dryRun: ToolResult; result: ToolResult };

export interface AiFixInfo {
  claude: boolean;
  prompt: string;
  git: boolean;
  gitError: string | null;
  dirty: { status: string; path: string }[];
}

/** A finished assistant run, as `ai_fix_run` answers it. */
export interface AiFixDone {
  runId: string;
  outcome: { cancelled: boolean; timed_out: boolean; summary: string | null };
  changes: unknown[];
  diff: string;
  undoFiles?: string[];
  outsideFiles?: string[];
  notUndoable?: string[];
}

export type AiFixRunAnswer = { refused: true; dirty: { status: string; path: string }[] } | AiFixDone;

/** The files an undo put back, and those it kept with why ("notByRun" only the page tells). */
export interface AiFixUndoAnswer {
  restored: readonly string[];
  kept: readonly { path: string; why: "changedAfter" | "notByRun" | "committed" | "notUndoable" | "outside" }[];
}

export type ToolName = "ffmpeg" | "chrome";

export interface ToolInfo {
  tool: ToolName;
  available: boolean;
  version: string | null;
  size: number | null;
  license: string;
  licenseUrl: string;
  source: string;
  installed: boolean;
  folder: string;
}

export interface UpdateInfo {
  current: string;
  channel: string;
  available: string | null;
  notes: string | null;
  date: string | null;
}

export type ProjectProfile = "app" | "game" | "subscription-app";
export type ExportKind = "csv" | "md" | "json" | "txt";
export type LogLevel = "error" | "warn" | "info" | "debug";
