// Reading everything: the live portfolio and each app's automatic plan, as one registry group so a
// second "read everything" joins the first and a screen's read of a covered key waits for it.
import { hostApi } from "../host/host_api";
import type { AppRecord } from "../lib/app_record";
import { stores_of_app } from "./app_reading";
import { auto_read_plan, type PlanItem } from "./auto_read_plan";
import { is_stale } from "./freshness";
import type { PortfolioLookup } from "./portfolio_lookup";
import { KEY_SEPARATOR, key_parts, LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, READ_ALL_KEY, read_key, TAG_ALL } from "./read_key";
import type { ReadAllService } from "./service_parts";
import { has_unread_apps } from "./unread_apps";

export interface KeyedPlanItem extends PlanItem {
  key: string;
}

export function plan_items(lookup: PortfolioLookup, app: AppRecord): KeyedPlanItem[] {
  const stores = stores_of_app(app, lookup.statusFor(app));
  return auto_read_plan(app.project !== null, stores.apple, stores.play).map((item) => ({
    ...item,
    key: read_key(app.target, item.method, item.args),
  }));
}

/** A read is due when forced, already running, or when the saved answer is missing or out of date. */
async function needs_read(service: ReadAllService, target: string, item: KeyedPlanItem, force: boolean): Promise<boolean> {
  if (force || service.reads.scheduler.has(item.key)) return true;
  const answer = await hostApi.cached(item.method, target, item.args).catch(() => null);
  return !answer || is_stale(answer.at, item.method, service.clock.now());
}

/** The arguments a read key holds, as `read_key` wrote them. */
function key_args(key: string): Record<string, unknown> {
  try {
    const args: unknown = JSON.parse(key.split(KEY_SEPARATOR)[2] ?? "{}");
    return typeof args === "object" && args !== null && !Array.isArray(args) ? (args as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/**
 * The failed reads a read of everything does not plan (the portfolio's check of the folders' configs,
 * an app read of a tab the plan leaves to its screen), read again when the user asks for everything:
 * whatever the read line says failed is read again, so it can clear.
 */
function reread_failed(service: ReadAllService, apps: readonly AppRecord[], planned: ReadonlySet<string>): Promise<unknown>[] {
  const targets = new Set(apps.map((app) => app.target));
  return service.reads.scheduler.stats().failedKeys.flatMap((key): Promise<unknown>[] => {
    if (planned.has(key)) return [];
    if (key === PORTFOLIO_CHECK_KEY) return [service.refreshPortfolio(false, true, true)];
    const { target, method } = key_parts(key);
    if (!targets.has(target)) return [];
    return [service.reads.schedule(target, method, key_args(key), BACKGROUND_PRIORITY, true).catch(() => undefined)];
  });
}

const FOCUSED_PRIORITY = 0;
const BACKGROUND_PRIORITY = 2;

interface QueuedReadAll {
  promise: Promise<boolean>;
  force: boolean;
}

// The app list the running read of everything planned, and the one read that waits behind it
// however often it is asked for, when the list gained apps since (an import, a new folder).
const planned_apps = new WeakMap<ReadAllService, readonly AppRecord[]>();
const queued_reads = new WeakMap<ReadAllService, QueuedReadAll>();

/**
 * Reads everything. Asked while a read of everything runs, it joins that read, unless the app
 * list changed since that read planned its apps: then it reads again once that one is over, so
 * that the new apps are read at once after it and never left for the next round.
 */
export function read_all(service: ReadAllService, force: boolean): Promise<boolean> {
  const running = service.reads.registry.active(READ_ALL_KEY);
  if (!running) return planned_read_all(service, force);
  if (planned_apps.get(service) === service.store.state().apps) return start_read_all(service, force);
  const waiting = queued_reads.get(service);
  if (waiting !== undefined) {
    waiting.force ||= force;
    return waiting.promise;
  }
  const next: QueuedReadAll = {
    force,
    promise: start_read_all(service, force).then(() => {
      queued_reads.delete(service);
      return planned_read_all(service, next.force);
    }),
  };
  queued_reads.set(service, next);
  return next.promise;
}

function planned_read_all(service: ReadAllService, force: boolean): Promise<boolean> {
  planned_apps.set(service, service.store.state().apps);
  return start_read_all(service, force);
}

function start_read_all(service: ReadAllService, force: boolean): Promise<boolean> {
  const { apps: listed, settings, live } = service.store.state();
  if (!force && !settings.refresh.autoRead) return Promise.resolve(true);
  const focus = service.reads.focused();
  const apps = listed.filter((app) => !app.ignored && app.project?.missing !== true);
  const ordered = [...apps.filter((app) => app.key === focus), ...apps.filter((app) => app.key !== focus)];
  const items = ordered.flatMap((app) => plan_items(service.store.lookup(), app).map((item) => ({ ...item, app })));

  return service.reads.registry
    .group({
      key: READ_ALL_KEY,
      tags: [TAG_ALL],
      covers: [LIVE_PORTFOLIO_KEY, ...items.map((item) => item.key)],
      run: async (handle) => {
        handle.release(LIVE_PORTFOLIO_KEY);
        // An app no live read has covered yet (a new folder, an imported app) makes the stores due
        // however fresh the last live read is, also one that ended a moment ago.
        const unread = has_unread_apps(apps, service.store.lookup());
        const portfolio_due = force || unread || live === null || is_stale(live.at, "portfolio.status", service.clock.now());
        const portfolio = portfolio_due ? service.refreshPortfolio(true, true, force || unread) : null;
        const due = await Promise.all(items.map((item) => needs_read(service, item.app.target, item, force)));
        for (const item of items) handle.release(item.key);
        const reads = items.flatMap((item, n) => {
          if (!due[n]) return [];
          const priority = item.app.key === focus ? FOCUSED_PRIORITY : BACKGROUND_PRIORITY;
          return [service.reads.schedule(item.app.target, item.method, item.args, priority, force)];
        });
        const again = force ? reread_failed(service, apps, new Set([LIVE_PORTFOLIO_KEY, ...items.map((item) => item.key)])) : [];
        await Promise.allSettled([...reads, ...again]);
        return portfolio === null ? true : await portfolio;
      },
    })
    .catch(() => false);
}
