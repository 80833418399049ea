// The page's reading of tool methods: the scheduler with its lanes, the registry that joins and
// remembers reads, the per-key read events, the app in focus, and what a write makes out of date.
import { hostApi } from "../host/host_api";
import type { Settings } from "../host/host_records";
import { make_job_id } from "../host/job_id";
import { read_succeeded, type ToolResult } from "../host/tool_result";
import type { AppRecord } from "../lib/app_record";
import type { PageClock } from "../lib/page_clock";
import { FollowedValue } from "../lib/followed_value";
import { same_data } from "../lib/same_data";
import { watch_read_result } from "../lib/read_watch";
import { lane_accounts, lanes_for_method, stores_of_app } from "./app_reading";
import type { DataState } from "./data_state";
import { told_failed_keys } from "./failure_concerns";
import { invalidated_key, invalidation_for_write } from "./invalidation";
import { plan_items } from "./read_all";
import { ReadEvents, type ReadEvent, type ReadListener } from "./read_events";
import { app_tag, key_parts, LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, read_key, TAG_ALL } from "./read_key";
import { ReadRegistry } from "./read_registry";
import type { ReadScheduler, SchedulerStats } from "./read_scheduler";
import type { ServiceStateLookup } from "./service_parts";
import { app_by_target, read_target_listed } from "./service_lookups";

type Args = Record<string, unknown>;
type Notify = (kind: string, title: string, body: string, route: Record<string, string>) => void;

const READER_EVERY_MS = 150;
const WATCHED_METHODS: ReadonlySet<string> = new Set(["reviews.list", "health"]);

const parallelLimits = (settings: Settings) => ({ apple: settings.refresh.parallel, play: settings.refresh.parallel });

export class ServiceReads {
  readonly registry: ReadRegistry;
  readonly events = new ReadEvents();
  /** The reading's progress for the side bar's read line, apart from the data state (see progress_hooks). */
  readonly reader: FollowedValue<SchedulerStats>;
  /** The data of the last successful read per key of the methods whose changes are told. */
  private readonly lastData = new Map<string, unknown>();
  /** Failed read key to the target of the app its failure concerns, where the key does not say. */
  private readonly concerns = new Map<string, string>();
  private focus: string | null = null;
  private readerTimer: unknown = undefined;

  constructor(
    readonly scheduler: ReadScheduler,
    private readonly store: ServiceStateLookup,
    private readonly clock: PageClock,
    private readonly notify: Notify,
    /** A read came back from the tool: the tool runs. */
    private readonly toolAnswered: () => void = () => {},
  ) {
    this.reader = new FollowedValue(scheduler.stats());
    this.registry = new ReadRegistry(scheduler, { clock, onEvent: (key, event) => this.told(key, event) });
    scheduler.subscribe(() => this.readerChanged());
    scheduler.setLimits(parallelLimits(store.state().settings));
  }

  stop(): void {
    if (this.readerTimer !== undefined) this.clock.clearTimeout(this.readerTimer);
  }

  /** The lanes follow the settings' number of reads at once; failed reads go with their app or account. */
  follow(before: DataState, next: DataState): void {
    if (next.settings.refresh.parallel !== before.settings.refresh.parallel) this.scheduler.setLimits(parallelLimits(next.settings));
    if (next.apps !== before.apps || next.accounts !== before.accounts) this.forgetGoneFailures(next);
  }

  setFocus(key: string | null): void {
    this.focus = key;
  }

  focused(): string | null {
    return this.focus;
  }

  onRead(key: string, listener: ReadListener): () => void {
    return this.events.on(key, listener);
  }

  /** The app (its target) the read of this key failed for; the read line lists the failure there. */
  noteConcern(key: string, target: string): void {
    this.concerns.set(key, target);
  }

  isReading(key: string): boolean {
    return this.registry.active(key);
  }

  cancelJob(job: string): void {
    hostApi.cancel(job).catch(() => {});
  }

  /** One read of a tool method for an app, on the lanes and under the accounts of its stores. */
  schedule(target: string, method: string, args: Args, priority: number, force: boolean): Promise<ToolResult> {
    const app = app_by_target(this.store.state(), target);
    const stores = stores_of_app(app, app ? this.store.lookup().statusFor(app) : undefined);
    const lanes = lanes_for_method(method, stores);
    const job = make_job_id(method);
    return this.registry.read<ToolResult>(
      {
        key: read_key(target, method, args),
        lanes,
        accounts: lane_accounts(app, lanes),
        priority,
        tags: [TAG_ALL, app_tag(target)],
        run: () => this.runRead(app, target, method, args, job).then((result) => this.keepSameData(read_key(target, method, args), method, result)),
        cancel: () => this.cancelJob(job),
      },
      { force },
    );
  }

  /** Forgets the reads a change made out of date, tells whoever shows them, and reads the rest again. */
  invalidate(target: string, method?: string): void {
    const invalidation = invalidation_for_write(method);
    const matches = (key: string) => invalidated_key(key, target, invalidation);
    const portfolio = (key: string) => invalidation.portfolio && (key === LIVE_PORTFOLIO_KEY || key === PORTFOLIO_CHECK_KEY);
    this.registry.invalidate((key) => matches(key) || portfolio(key));
    for (const key of this.events.keys().filter(matches)) this.events.emit(key, { kind: "invalidate" });
    const app = app_by_target(this.store.state(), target);
    if (!app) return;
    for (const item of plan_items(this.store.lookup(), app)) {
      if (matches(item.key) && !this.events.listened(item.key)) {
        this.schedule(target, item.method, item.args, 1, true).catch(() => {});
      }
    }
  }

  private told(key: string, event: ReadEvent): void {
    this.events.emit(key, event);
    if (event.kind === "done") this.toolAnswered();
  }

  // A read that brings the data the page holds already hands that on: what the screens made of it
  // (read through its shape, counted, laid out in windows) is kept by it, and is not made again.
  private keepSameData(key: string, method: string, result: ToolResult): ToolResult {
    const kept = this.registry.kept(key)?.result as ToolResult | undefined;
    if (kept === undefined || !read_succeeded(kept, method) || !read_succeeded(result, method)) return result;
    return kept.data !== result.data && same_data(kept.data, result.data) ? { ...result, data: kept.data } : result;
  }

  // Reviews and health are compared with what the page saw before, for the notifications.
  private async runRead(app: AppRecord | undefined, target: string, method: string, args: Args, job: string): Promise<ToolResult> {
    if (!WATCHED_METHODS.has(method)) return hostApi.call(method, target, { args }, job);
    const key = read_key(target, method, args);
    const earlier = this.lastData.has(key)
      ? this.lastData.get(key)
      : await hostApi.cached(method, target, args).then((answer) => answer?.value?.data, () => undefined);
    const result = await hostApi.call(method, target, { args }, job);
    if (read_succeeded(result, method)) {
      watch_read_result(method, earlier, result.data, this.notify, app?.name ?? target, app?.key ?? target);
      this.lastData.set(key, result.data);
    }
    return result;
  }

  private forgetGoneFailures(state: DataState): void {
    this.scheduler.forgetFailures((key) => !read_target_listed(state, key_parts(key).target));
  }

  // The side bar's read line needs no more than a few updates a second while many reads run.
  private readerChanged(): void {
    if (this.readerTimer !== undefined) return;
    this.readerTimer = this.clock.setTimeout(() => {
      // A read of an app that went while it ran fails after the app's failures were forgotten.
      // The timer still stands here, so the scheduler's call back asks for no second one.
      this.forgetGoneFailures(this.store.state());
      this.readerTimer = undefined;
      const stats = this.scheduler.stats();
      this.reader.set({ ...stats, failedKeys: told_failed_keys(stats.failedKeys, this.concerns) });
    }, READER_EVERY_MS);
  }
}
