// The main page's one store of business data, composed of its parts: the state (store), the reading
// of tool methods (reads), toasts, notifications and the tray (notices), what is loaded from and
// saved to the host (lists) and the busy marks (busy). It starts them, listens to the host's events
// and lists, in order, what follows a change of the state. Members are camelCase, as the screens
// call them through the data provider.
import { listen_host_event } from "../host/host_events";
import type { PageStart } from "../host/host_records";
import type { Unlisten } from "../host/page_host";
import { AfterFrameTask } from "../lib/after_next_frame";
import type { AppRecord } from "../lib/app_record";
import { page_clock, type PageClock } from "../lib/page_clock";
import { check_account, import_apps } from "./account_reads";
import { AutoSchedule } from "./auto_schedule";
import { BusyCounts } from "./busy_counts";
import { classify_read_result } from "./classify_read_result";
import { initial_state, type DataState } from "./data_state";
import { load_folder_icons } from "./folder_icons";
import { HostLists } from "./host_lists";
import { load_mute_until } from "./mute";
import { refresh_portfolio } from "./portfolio_read";
import { read_all } from "./read_all";
import { ReadScheduler } from "./read_scheduler";
import type { AccountReadService, PortfolioReadService, ReadAllService } from "./service_parts";
import { ServiceNotices, type MuteStorage } from "./service_notices";
import { ServiceReads } from "./service_reads";
import { ServiceStore } from "./service_store";
import { request_page_start, take_early_page_start, type StartRequest } from "./start_request";

export interface DataServiceOptions {
  clock?: PageClock;
  storage?: MuteStorage;
  /** The start-up answer already asked for; without, the page script's early request, or a new one at start. */
  startRequest?: StartRequest;
}

export class DataService implements AccountReadService, PortfolioReadService, ReadAllService {
  readonly clock: PageClock;
  readonly store: ServiceStore;
  readonly reads: ServiceReads;
  readonly notices: ServiceNotices;
  readonly lists: HostLists;
  readonly busy: BusyCounts;
  private readonly auto: AutoSchedule;
  private readonly unlisten: Promise<Unlisten | null>[] = [];
  private started = false;
  private readonly icons: AfterFrameTask;
  private firstReadDone = false;
  private readonly blank: DataState;
  private readonly startRequest: StartRequest | null;
  /** The start-up answer that came before the service was made, already in its first state. */
  private readonly seeded: PageStart | null = null;

  constructor(options: DataServiceOptions = {}) {
    this.clock = options.clock ?? page_clock;
    const scheduler = new ReadScheduler({ classify: classify_read_result, clock: this.clock });
    const muteUntil = options.storage === undefined ? load_mute_until() : load_mute_until(options.storage);
    this.store = new ServiceStore(initial_state(muteUntil));
    this.notices = new ServiceNotices(this.store, this.clock, options.storage);
    this.reads = new ServiceReads(
      scheduler,
      this.store,
      this.clock,
      (...note) => this.notices.notify(...note),
      () => this.lists.toolAnswered(),
    );
    this.lists = new HostLists(this.store, this.clock, this.notices);
    this.busy = new BusyCounts(this.store);
    this.auto = new AutoSchedule(this.clock, () => this.readAll(false));
    this.icons = new AfterFrameTask(this.clock, () => load_folder_icons(this.store, this.store.state().projects));
    this.blank = this.store.state();
    this.startRequest = options.startRequest ?? take_early_page_start();
    const early = this.startRequest?.settled();
    if (early) {
      // Before anyone follows the state: the first render already draws it.
      this.store.set(this.lists.startPatch(early));
      this.seeded = early;
    }
    this.store.react((before, next) => this.follow(before, next));
  }

  /**
   * The start-up answer in one patch, then what it lacked and the tool's status; when the host
   * gives no start-up answer, the loads one by one: who the host is, the lists, the tool, the last
   * live read.
   */
  start(): void {
    if (this.started) return;
    this.started = true;
    if (this.seeded) {
      // What the answer would have set off, had it come as a change.
      this.follow(this.blank, this.store.state());
      this.lists.followStart(this.seeded);
    } else {
      void (this.startRequest ?? request_page_start()).answer.then((answer) => this.takeStart(answer));
    }
    this.listenToHost();
    const { settings, muteUntil } = this.store.state();
    this.auto.configure(settings.refresh.autoRead, settings.refresh.everyMinutes);
    this.notices.armMuteClear(muteUntil);
  }

  private takeStart(answer: PageStart | null): void {
    if (!answer) return this.lists.loadEach();
    this.store.set(this.lists.startPatch(answer));
    this.lists.followStart(answer);
  }

  stop(): void {
    this.icons.cancel();
    this.auto.stop();
    this.reads.stop();
    this.notices.stop();
    for (const unlisten of this.unlisten.splice(0)) void unlisten.then((stop) => stop?.()).catch(() => {});
  }

  visibility(hidden: boolean): void {
    this.auto.visibility(hidden);
  }

  /** `force` reads again even right after a read. */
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

  private listenToHost(): void {
    this.listen("sidecar-progress", (progress) => this.notices.toasts.sidecarProgress(progress));
    this.listen("sidecar-stopped", () => this.lists.toolStopped());
    this.listen("tool-download", (progress) => this.notices.toasts.toolDownload(progress));
    this.listen("tray-action", (action) => {
      if (action === "read") void this.readAll(true);
      else this.notices.setMute(this.notices.muted() ? 0 : 60);
    });
  }

  private listen<E extends Parameters<typeof listen_host_event>[0]>(event: E, handler: Parameters<typeof listen_host_event<E>>[1]): void {
    this.unlisten.push(listen_host_event(event, handler).catch(() => null));
  }

  private follow(before: DataState, next: DataState): void {
    this.followFolders(before, next);
    this.reads.follow(before, next);
    if (this.started) this.auto.configure(next.settings.refresh.autoRead, next.settings.refresh.everyMinutes);
    this.notices.followMute(before, next);
    this.readArrivingApps(before, next);
    this.notices.followTray(before, next);
  }

  /**
   * New folders are checked against their configs and show their icons. The icons are asked for
   * once the frame that shows the folders is drawn: their answers come later than that frame in
   * any case, and asking for hundreds of them in its task would only hold the frame back.
   */
  private followFolders(before: DataState, next: DataState): void {
    if (next.projects.length !== before.projects.length && next.projects.length > 0) void this.refreshPortfolio(false);
    if (next.projects !== before.projects) this.icons.ask();
  }

  /**
   * With automatic reading on, everything is read once the lists have given the first apps, and
   * again whenever the list gains an app (an import, a new folder): only what is due goes out.
   */
  private readArrivingApps(before: DataState, next: DataState): void {
    if (!next.ready || next.apps.length === 0) return;
    const first = !this.firstReadDone;
    if (!first && !gained_apps(before.apps, next.apps)) return;
    this.firstReadDone = true;
    if (next.settings.refresh.autoRead) void this.readAll(false);
  }
}

function gained_apps(before: readonly AppRecord[], next: readonly AppRecord[]): boolean {
  if (next === before) return false;
  const known = new Set(before.map((app) => app.key));
  return next.some((app) => !known.has(app.key));
}
