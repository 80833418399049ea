// The main page's one store of business data. Every list comes from a host command and every
// change goes back through one, after which the lists are loaded again; the store also owns the
// page's reading (scheduler, registry, automatic schedule), its toasts, the mute and what the tray
// and the desktop notifications are told.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { listen_host_event } from "../host/host_events";
import type { Account, Overrides, Settings } from "../host/host_records";
import type { Unlisten } from "../host/page_host";
import { make_job_id } from "../host/job_id";
import { read_succeeded, type ToolResult } from "../host/tool_result";
import { build_app_list } from "../lib/app_list";
import type { AppRecord } from "../lib/app_record";
import { set_crash_context } from "../lib/crash/crash_report";
import { page_clock, type PageClock } from "../lib/page_clock";
import type { PortfolioApp } from "../lib/portfolio_app";
import { build_tray_summary } from "../lib/tray_summary";
import { watch_read_result } from "../lib/read_watch";
import { store_app_list, type StoreAppEntry } from "../lib/store_apps";
import { text_member } from "../lib/text_member";
import { page_text } from "../texts/page_text";
import { lane_accounts, lanes_for_method, stores_of_app } from "./app_reading";
import { AutoSchedule } from "./auto_schedule";
import { classify_read_result } from "./classify_read_result";
import { initial_state, type DataState } from "./data_state";
import { interrupted_fix_toasts } from "./interrupted_fix_toasts";
import { invalidated_key, invalidation_for_write } from "./invalidation";
import { load_mute_until, mute_until_after, save_mute_until } from "./mute";
import { notification_allowed } from "./notify_gate";
import { normalize_portfolio } from "./portfolio_answer";
import { FolderSummaries, PortfolioLookup } from "./portfolio_lookup";
import { refresh_portfolio } from "./portfolio_read";
import { read_all, plan_items } from "./read_all";
import { ReadEvents, type ReadListener } from "./read_events";
import { app_tag, LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, read_key, TAG_ALL } from "./read_key";
import { ReadRegistry } from "./read_registry";
import { ReadScheduler } from "./read_scheduler";
import { check_account, import_apps } from "./account_reads";
import { load_folder_icons } from "./folder_icons";
import { normalize_accounts, normalize_overrides, normalize_projects, normalize_settings, normalize_studios } from "./saved_lists";
import type { AccountReadService, PortfolioReadService, ReadAllService } from "./service_parts";
import { ToastStore, type ToastInput } from "./toasts";

type Args = Record<string, unknown>;

export interface DataServiceOptions {
  clock?: PageClock;
  storage?: Pick<Storage, "getItem" | "setItem"> | null;
}

const READER_EVERY_MS = 150;
const WATCHED_METHODS: ReadonlySet<string> = new Set(["reviews.list", "health"]);
const MUTE_CLEAR_SLACK_MS = 500;

export class DataService implements AccountReadService, PortfolioReadService, ReadAllService {
  readonly clock: PageClock;
  readonly scheduler: ReadScheduler;
  readonly registry: ReadRegistry;
  readonly events = new ReadEvents();
  readonly toasts: ToastStore;
  private readonly auto: AutoSchedule;
  private readonly summaries = new FolderSummaries();
  /** The data of the last successful read per key of the methods whose changes are told. */
  private readonly last_data = new Map<string, unknown>();
  private readonly storage: DataServiceOptions["storage"];
  private readonly listeners = new Set<() => void>();
  private readonly unlisten: Promise<Unlisten | null>[] = [];
  private current: DataState;
  private lookup_cache: PortfolioLookup | null = null;
  private focus: string | null = null;
  private started = false;
  private first_read_done = false;
  private reader_timer: unknown = undefined;
  private mute_timer: unknown = undefined;
  private live_reads = 0;
  private offline_reads = 0;
  private imports = 0;

  constructor(options: DataServiceOptions = {}) {
    this.clock = options.clock ?? page_clock;
    this.storage = options.storage;
    this.scheduler = new ReadScheduler({ classify: classify_read_result, clock: this.clock });
    this.registry = new ReadRegistry(this.scheduler, { clock: this.clock, onEvent: (key, event) => this.events.emit(key, event) });
    this.toasts = new ToastStore(this.clock, () => make_job_id("toast"));
    this.auto = new AutoSchedule(this.clock, () => this.readAll(false));
    this.current = initial_state(this.load_mute(), this.scheduler.stats());
    this.scheduler.subscribe(() => this.reader_changed());
    this.toasts.subscribe(() => this.set({ toasts: this.toasts.list() }));
    this.scheduler.setLimits(this.parallel_limits(this.current.settings));
  }

  state(): DataState {
    return this.current;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** The start-up loads, in this order: who the host is, the lists, the tool, the last live read. */
  start(): void {
    if (this.started) return;
    this.started = true;
    hostApi.appInfo().then(
      (info) => {
        this.set({ info });
        set_crash_context(text_member(info, "home"), text_member(info, "version"));
        for (const toast of interrupted_fix_toasts(info, this.clock.now())) this.toasts.toast(toast);
      },
      () => {},
    );
    void this.reload().finally(() => this.set({ ready: true }));
    void this.readSidecar();
    hostApi.cached("portfolio.status", "*", { live: true }).then(
      (answer) => {
        // A live read that finished first is newer than the saved one.
        if (answer?.value && this.current.live === null) {
          const value = normalize_portfolio(answer.value);
          this.set({ live: { value, at: typeof answer.at === "string" ? answer.at : value.at } });
        }
      },
      () => {},
    );
    this.listen("sidecar-progress", (progress) => this.toasts.sidecarProgress(progress));
    this.listen("tool-download", (progress) => this.toasts.toolDownload(progress));
    this.listen("tray-action", (action) => {
      if (action === "read") void this.readAll(true);
      else this.setMute(this.muted() ? 0 : 60);
    });
    this.auto.configure(this.current.settings.refresh.autoRead, this.current.settings.refresh.everyMinutes);
    this.arm_mute_clear(this.current.muteUntil);
  }

  stop(): void {
    this.auto.stop();
    for (const timer of [this.reader_timer, this.mute_timer]) if (timer !== undefined) this.clock.clearTimeout(timer);
    for (const unlisten of this.unlisten.splice(0)) void unlisten.then((stop) => stop?.()).catch(() => {});
  }

  visibility(hidden: boolean): void {
    this.auto.visibility(hidden);
  }

  private listen<E extends Parameters<typeof listen_host_event>[0]>(event: E, handler: Parameters<typeof listen_host_event<E>>[1]): void {
    this.unlisten.push(listen_host_event(event, handler).catch(() => null));
  }

  /** The tool's status with its list of local tools, read again after a tool was installed. */
  readSidecar(): Promise<void> {
    return hostApi.sidecarStatus().then(
      (sidecar) => this.set({ sidecar, sidecarError: null }),
      (failure: unknown) => this.set({ sidecarError: error_text(failure) }),
    );
  }

  async reload(): Promise<void> {
    const [projects, accounts, workspace, store_apps] = await Promise.allSettled([
      hostApi.projects(),
      hostApi.accounts(),
      hostApi.workspace(),
      hostApi.storeAppsCached(),
    ]);
    const patch: Partial<DataState> = {};
    if (projects.status === "fulfilled") patch.projects = normalize_projects(projects.value);
    if (accounts.status === "fulfilled") patch.accounts = normalize_accounts(accounts.value);
    if (workspace.status === "fulfilled") {
      const answer = (typeof workspace.value === "object" && workspace.value !== null ? workspace.value : {}) as Record<string, unknown>;
      patch.studios = normalize_studios(answer["studios"]);
      patch.overrides = normalize_overrides(answer["overrides"]);
      patch.settings = normalize_settings(answer["settings"]);
    }
    if (store_apps.status === "fulfilled") patch.storeApps = store_apps_of(store_apps.value);
    this.set(patch);
  }

  /** Resolves to whether the host kept the change; a refused one is undone and said in a toast. */
  async updateOverrides(change: (overrides: Overrides) => Overrides): Promise<boolean> {
    const before = this.current.overrides;
    const next = change(before);
    this.set({ overrides: next });
    try {
      this.set({ overrides: normalize_overrides(await hostApi.setOverrides(next)) });
      return true;
    } catch (failure) {
      this.set({ overrides: before });
      this.toast({ kind: "bad", title: page_text("toast.saveFailed"), detail: error_text(failure) });
      return false;
    }
  }

  async updateSettings(next: Settings): Promise<void> {
    const before = this.current.settings;
    this.set({ settings: next });
    try {
      this.set({ settings: normalize_settings(await hostApi.setSettings(next)) });
    } catch (failure) {
      this.set({ settings: before });
      this.toast({ kind: "bad", title: page_text("toast.saveFailed"), detail: error_text(failure) });
    }
  }

  // ---- look-ups ----

  lookup(): PortfolioLookup {
    this.lookup_cache ??= new PortfolioLookup(this.current.portfolio, this.current.live);
    return this.lookup_cache;
  }

  appByKey(key: string): AppRecord | undefined {
    return this.current.apps.find((app) => app.key === key);
  }

  iconFor(app: AppRecord): string | null {
    return (app.project ? this.current.icons[app.project.id] : null) ?? app.storeIcon;
  }

  setFocus(key: string | null): void {
    this.focus = key;
  }

  focused(): string | null {
    return this.focus;
  }

  // ---- reads ----

  onRead(key: string, listener: ReadListener): () => void {
    return this.events.on(key, listener);
  }

  isReading(key: string): boolean {
    return this.registry.active(key);
  }

  /** One read of a tool method for an app, on the lanes and under the accounts of its stores. */
  schedule(target: string, method: string, args: Args, priority: number, force: boolean): Promise<ToolResult> {
    const app = this.current.apps.find((candidate) => candidate.target === target);
    const stores = stores_of_app(app, app ? this.lookup().statusFor(app) : undefined);
    const lanes = lanes_for_method(method, stores);
    const job = make_job_id(method);
    return this.registry.read<ToolResult>(
      {
        key: read_key(target, method, args),
        lanes,
        accounts: lane_accounts(app, lanes),
        priority,
        tags: [TAG_ALL, app_tag(target)],
        run: () => this.run_read(app, target, method, args, job),
        cancel: () => this.cancelJob(job),
      },
      { force },
    );
  }

  // Reviews and health are compared with what the page saw before, for the notifications.
  private async run_read(app: AppRecord | undefined, target: string, method: string, args: Args, job: string): Promise<ToolResult> {
    if (!WATCHED_METHODS.has(method)) return hostApi.call(method, target, { args }, job);
    const key = read_key(target, method, args);
    const earlier = this.last_data.has(key)
      ? this.last_data.get(key)
      : await hostApi.cached(method, target, args).then((answer) => answer?.value?.data, () => undefined);
    const result = await hostApi.call(method, target, { args }, job);
    if (read_succeeded(result, method)) {
      const notify = (kind: string, title: string, body: string, route: Record<string, string>) => this.notify(kind, title, body, route);
      watch_read_result(method, earlier, result.data, notify, app?.name ?? target, app?.key ?? target);
      this.last_data.set(key, result.data);
    }
    return result;
  }

  refreshPortfolio(live: boolean, automatic = false, force = false): Promise<boolean> {
    return refresh_portfolio(this, live, automatic, force);
  }

  readAll(force: boolean): Promise<boolean> {
    return read_all(this, force);
  }

  importApps(account?: string): Promise<void> {
    return import_apps(this, account);
  }

  checkAccount(account: string): Promise<void> {
    return check_account(this, account);
  }

  /** Forgets the reads a change made out of date, tells whoever shows them, and reads the rest again. */
  invalidate(target: string, method?: string): void {
    const invalidation = invalidation_for_write(method);
    const matches = (key: string) => invalidated_key(key, target, invalidation);
    const portfolio = (key: string) => invalidation.portfolio && (key === LIVE_PORTFOLIO_KEY || key === PORTFOLIO_CHECK_KEY);
    this.registry.invalidate((key) => matches(key) || portfolio(key));
    for (const key of this.events.keys().filter(matches)) this.events.emit(key, { kind: "invalidate" });
    const app = this.current.apps.find((candidate) => candidate.target === target);
    if (!app) return;
    for (const item of plan_items(this, app)) {
      if (matches(item.key) && !this.events.listened(item.key)) {
        this.schedule(target, item.method, item.args, 1, true).catch(() => {});
      }
    }
  }

  // ---- toasts, mute, notifications ----

  toast(record: ToastInput): string {
    return this.toasts.toast(record);
  }

  updateToast(id: string, changes: Partial<ToastInput>): void {
    this.toasts.updateToast(id, changes);
  }

  dismiss(id: string): void {
    this.toasts.dismiss(id);
  }

  cancelJob(job: string): void {
    hostApi.cancel(job).catch(() => {});
  }

  muted(): boolean {
    return this.current.muteUntil > this.clock.now();
  }

  setMute(minutes: number): void {
    const until = mute_until_after(this.clock.now(), minutes);
    save_mute_until(until, this.storage);
    this.set({ muteUntil: until });
  }

  /** Asks the host for a desktop notification when the user's switches, quiet hours and mute let it through. */
  notify(kind: string, title: string, body: string, route?: Record<string, string>): void {
    const now = this.clock.now();
    if (!notification_allowed(this.current.settings.notify, kind, { now, muteUntil: this.current.muteUntil })) return;
    hostApi.notify(title, body, route ? JSON.stringify(route) : null).catch(() => {});
  }

  // ---- state changes ----

  /** Applies a change of the state; everything that follows from it runs after. */
  set(patch: Partial<DataState>): void {
    const before = this.current;
    let next: DataState = { ...before, ...patch };
    const inputs_changed = (["projects", "accounts", "overrides", "storeApps", "portfolio", "live"] as const).some(
      (name) => next[name] !== before[name],
    );
    if (next.portfolio !== before.portfolio || next.live !== before.live) this.lookup_cache = null;
    if (inputs_changed) {
      this.current = next;
      next = { ...next, apps: this.build_apps(next) };
    }
    if (next.settings !== before.settings) next = { ...next, reader: { ...next.reader, autoRead: next.settings.refresh.autoRead } };
    this.current = next;
    this.after_change(before, next);
    for (const listener of [...this.listeners]) listener();
  }

  countPortfolioRead(kind: "live" | "offline", delta: 1 | -1): void {
    if (kind === "live") this.live_reads += delta;
    else this.offline_reads += delta;
    const portfolioBusy = this.live_reads > 0 ? "live" : this.offline_reads > 0 ? "offline" : null;
    if (portfolioBusy !== this.current.portfolioBusy) this.set({ portfolioBusy });
  }

  countImport(delta: 1 | -1): void {
    this.imports += delta;
    if (this.imports > 0 !== this.current.importBusy) this.set({ importBusy: this.imports > 0 });
  }

  private build_apps(state: DataState): AppRecord[] {
    this.summaries.update(state.projects, this.lookup());
    const kinds = new Map(state.accounts.map((account) => [account.id, account.kind]));
    const store_apps = new Map<string, StoreAppEntry[]>();
    for (const [account, entry] of Object.entries(state.storeApps)) {
      if (entry) store_apps.set(account, store_app_list(entry.value, kinds.get(account) ?? null));
    }
    return build_app_list(state.projects, state.accounts, state.overrides, (folder) => this.summaries.of(folder), store_apps);
  }

  private after_change(before: DataState, next: DataState): void {
    if (next.projects.length !== before.projects.length && next.projects.length > 0) void this.refreshPortfolio(false);
    if (next.projects !== before.projects) load_folder_icons(this, next.projects);
    if (next.settings.refresh.parallel !== before.settings.refresh.parallel) this.scheduler.setLimits(this.parallel_limits(next.settings));
    if (this.started) this.auto.configure(next.settings.refresh.autoRead, next.settings.refresh.everyMinutes);
    if (next.muteUntil !== before.muteUntil) this.arm_mute_clear(next.muteUntil);
    if (next.ready && !this.first_read_done && next.apps.length > 0) {
      this.first_read_done = true;
      if (next.settings.refresh.autoRead) void this.readAll(false);
    }
    const tray_inputs = (["apps", "portfolio", "live", "muteUntil", "ready"] as const).some((name) => next[name] !== before[name]);
    if (next.ready && tray_inputs) this.push_tray();
  }

  private push_tray(): void {
    const lookup = this.lookup();
    const apps = this.current.apps
      .filter((app) => !app.ignored)
      .map((app) => ({ key: app.key, name: app.name, status: lookup.liveFor(app) ?? lookup.statusFor(app) ?? null }));
    hostApi.trayUpdate(build_tray_summary(apps, this.muted())).catch(() => {});
  }

  private parallel_limits(settings: Settings) {
    return { apple: settings.refresh.parallel, play: settings.refresh.parallel };
  }

  // The side bar's read line needs no more than a few updates a second while many reads run.
  private reader_changed(): void {
    if (this.reader_timer !== undefined) return;
    this.reader_timer = this.clock.setTimeout(() => {
      this.reader_timer = undefined;
      this.set({ reader: { ...this.scheduler.stats(), autoRead: this.current.settings.refresh.autoRead } });
    }, READER_EVERY_MS);
  }

  private arm_mute_clear(until: number): void {
    if (this.mute_timer !== undefined) this.clock.clearTimeout(this.mute_timer);
    this.mute_timer = undefined;
    if (until <= 0) return;
    this.mute_timer = this.clock.setTimeout(
      () => {
        this.mute_timer = undefined;
        if (this.current.muteUntil === until) this.set({ muteUntil: 0 });
      },
      Math.max(0, until - this.clock.now()) + MUTE_CLEAR_SLACK_MS,
    );
  }

  private load_mute(): number {
    return this.storage === undefined ? load_mute_until() : load_mute_until(this.storage);
  }

  /** The account of a store account id, for the lanes and labels of its reads. */
  account(id: string): Account | undefined {
    return this.current.accounts.find((account) => account.id === id);
  }

  /** The app entry of a portfolio entry's project, when the list holds one. */
  appOfEntry(entry: PortfolioApp): AppRecord | undefined {
    return this.current.apps.find((app) => (app.project ? app.project.path === entry.project : app.target === entry.project));
  }
}

function store_apps_of(answer: unknown): DataState["storeApps"] {
  const by_account: DataState["storeApps"] = {};
  if (!Array.isArray(answer)) return by_account;
  for (const element of answer) {
    const item = typeof element === "object" && element !== null ? (element as Record<string, unknown>) : null;
    if (!item || typeof item["account"] !== "string") continue;
    const entry = item["entry"];
    by_account[item["account"]] = typeof entry === "object" && entry !== null ? (entry as DataState["storeApps"][string]) : null;
  }
  return by_account;
}
