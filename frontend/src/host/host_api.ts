// Every command the main page calls, typed with its argument keys (as the host reads them) and its
// answer. A member marked `null` here is sent as JSON null when the caller gives none; a member
// the caller leaves out otherwise is absent from the JSON.
import { invoke_command } from "./page_host";
import type {
  Account,
  AccountCheck,
  AiFixInfo,
  AiFixRunAnswer,
  AiFixUndoAnswer,
  AppInfo,
  CacheInfo,
  CachedRead,
  ExportKind,
  LogLevel,
  Overrides,
  PageStart,
  PortfolioAnswer,
  ProjectProfile,
  ProjectView,
  Settings,
  SidecarStatus,
  StoreAppList,
  StoreAppsEntry,
  Studio,
  StudioColor,
  ToolInfo,
  ToolName,
  UpdateInfo,
  Workspace,
  WriteWithConfirmAnswer,
} from "./host_records";
import { tool_result, type ToolResult } from "./tool_result";

/** What the page may pass to a tool method; the host adds the app and its credentials. */
export interface SidecarParams {
  args?: Record<string, unknown>;
  live?: boolean;
}

/** The tray's summary as the data layer builds it; the host validates its members. */
export type TraySummary = Record<string, unknown>;

type Args = Record<string, unknown>;

function run<T>(command: string, args: Args = {}): Promise<T> {
  const sent: Args = {};
  for (const [key, value] of Object.entries(args)) if (value !== undefined) sent[key] = value;
  return invoke_command<T>(command, sent);
}

function saved_read<D>(answer: CachedRead<unknown> | null): CachedRead<ToolResult<D>> | null {
  return answer === null || typeof answer !== "object" ? null : { ...answer, value: tool_result<D>(answer.value) };
}

// Both runs of a confirmed write are tool answers; the host's own members are its.
function write_answer(answer: WriteWithConfirmAnswer): WriteWithConfirmAnswer {
  if (typeof answer !== "object" || answer === null) return answer;
  const dryRun = tool_result(answer.dryRun);
  return answer.confirmed === true ? { ...answer, dryRun, result: tool_result(answer.result) } : { ...answer, dryRun };
}

export const hostApi = {
  pageStart: () => run<PageStart>("page_start"),
  appInfo: () => run<AppInfo>("app_info"),
  sidecarStatus: () => run<SidecarStatus>("sidecar_status"),
  call: <D = unknown>(method: string, projectId: string | null = null, params: SidecarParams | null = null, job: string | null = null) =>
    run<unknown>("sidecar_call", { method, projectId, params, job }).then((answer) => tool_result<D>(answer)),
  cached: <D = unknown>(method: string, projectId: string, args: Args = {}) =>
    run<CachedRead<unknown> | null>("cache_get", { method, projectId, args }).then((answer) => saved_read<D>(answer)),
  clearCache: () => run<null>("cache_clear"),
  cancel: (job: string) => run<boolean>("job_cancel", { job }),
  aiFixInfo: (projectId: string, finding: unknown) => run<AiFixInfo>("ai_fix_info", { projectId, finding }),
  aiFixRun: (projectId: string, finding: unknown, job: string) =>
    run<AiFixRunAnswer>("ai_fix_run", { projectId, finding, job }),
  aiFixUndo: (runId: string, confirmed: readonly string[]) => run<AiFixUndoAnswer>("ai_fix_undo", { runId, confirmed }),
  writeWithConfirm: (method: string, projectId: string, args: Args = {}, job: string | null = null) =>
    run<WriteWithConfirmAnswer>("write_with_confirm", { method, projectId, args, job }).then(write_answer),
  projects: () => run<ProjectView[]>("projects_list"),
  addProject: () => run<ProjectView | null>("project_add"),
  initProject: (profile: ProjectProfile) => run<ProjectView | null>("project_init", { profile }),
  removeProject: (id: string) => run<null>("project_remove", { id }),
  setProjectAccounts: (id: string, play?: string | null, apple?: string | null) =>
    run<null>("project_set_accounts", { id, play, apple }),
  accounts: () => run<Account[]>("accounts_list"),
  addPlayAccount: (label: string, studio: string | null = null) =>
    run<Account | null>("account_add_play", { label, studio }),
  addAppleAccount: (label: string, keyId: string, issuerId: string, studio: string | null = null) =>
    run<Account | null>("account_add_apple", { label, keyId, issuerId, studio }),
  removeAccount: (id: string) => run<null>("account_remove", { id }),
  updateAccount: (id: string, label: string, studio?: string | null) =>
    run<null>("account_update", { id, label, studio }),
  setPlayDeveloper: (id: string, developerId?: string | null) =>
    run<null>("account_set_play_developer", { id, developerId }),
  checkAccount: (id: string, job: string | null = null) => run<AccountCheck>("account_check", { id, job }),
  refreshStoreApps: (id: string, job: string | null = null) =>
    run<CachedRead<StoreAppList>>("store_apps_refresh", { id, job }),
  storeAppsCached: () => run<StoreAppsEntry[]>("store_apps_cached"),
  workspace: () => run<Workspace>("workspace_get"),
  saveStudio: (id: string | null, name: string, color: StudioColor) => run<Studio>("studio_save", { id, name, color }),
  removeStudio: (id: string) => run<null>("studio_remove", { id }),
  studioLogo: (id: string, clear = false) => run<null>("studio_logo", { id, clear }),
  setOverrides: (overrides: Overrides) => run<Overrides>("overrides_set", { overrides }),
  setSettings: (settings: Settings) => run<Settings>("settings_set", { settings }),
  cacheInfo: () => run<CacheInfo>("cache_info"),
  revealData: () => run<null>("data_reveal"),
  notify: (title: string, body: string, target: string | null = null) => run<null>("notify", { title, body, target }),
  trayUpdate: (summary: TraySummary) => run<null>("tray_update", { summary }),
  reset: () => run<boolean>("app_reset"),
  portfolio: (live = false, job: string | null = null, stores: string[] = []) =>
    run<PortfolioAnswer>("portfolio_status", { live, stores, job }),
  quit: () => run<null>("app_quit"),
  openExternal: (url: string) => run<null>("open_external", { url }),
  toolsInfo: () => run<ToolInfo[]>("tools_info"),
  installTool: (tool: ToolName, job: string) => run<string>("tools_install", { tool, job }),
  uninstallTool: (tool: ToolName) => run<null>("tools_uninstall", { tool }),
  updateCheck: () => run<UpdateInfo>("update_check"),
  updateInstall: (version: string) => run<boolean>("update_install", { version }),
  importFastlane: (profile: ProjectProfile | null = null) =>
    run<ProjectView | null>("project_import_fastlane", { profile }),
  exportSave: (name: string, kind: ExportKind, content: string, personal = false) =>
    run<string | null>("export_save", { name, kind, content, personal }),
  pickPriceSheet: (projectId: string) => run<string | null>("price_sheet_pick", { projectId }),
  pickImage: (projectId: string) => run<string | null>("image_pick", { projectId }),
  reveal: (projectId: string, rel = "", open = false) => run<null>("project_reveal", { projectId, rel, open }),
  locateProject: (id: string) => run<ProjectView | null>("project_locate", { id }),
  resetState: () => run<string | null>("state_reset"),
  logWebview: (level: LogLevel, message: string, detail: string | null = null) =>
    run<null>("log_webview", { level, message, detail }),
};

export type HostApi = typeof hostApi;
