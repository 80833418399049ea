// The portfolio read: without the stores, what the app folders' configs say; live, every app's
// releases on both stores. A live read is compared with the one before it for notifications and
// keeps the releases of a store that failed this time.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { make_job_id } from "../host/job_id";
import { time_text } from "../lib/time_text";
import { release_changes, notification_texts } from "../lib/release_changes";
import { merge_stale_stores } from "../lib/stale_stores";
import { page_text } from "../texts/page_text";
import { normalize_portfolio, type Portfolio } from "./portfolio_answer";
import type { LiveSnapshot } from "./portfolio_lookup";
import { LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, TAG_ALL, TAG_PORTFOLIO, TAG_PORTFOLIO_CHECK } from "./read_key";
import { is_cancel_text } from "../lib/cancel_text";
import type { ReadLane } from "./read_scheduler";
import { concerned_target } from "./failure_concerns";
import { app_of_entry } from "./service_lookups";
import type { PortfolioReadService } from "./service_parts";

/** More release changes than this from one read arrive as a flood; the rest show on the screens. */
export const MAX_CHANGE_NOTIFICATIONS = 5;

/** `force` reads again even right after a read (a "read everything now" the user asked for). */
export function refresh_portfolio(service: PortfolioReadService, live: boolean, automatic: boolean, force = false): Promise<boolean> {
  const job = make_job_id(live ? "portfolio-live" : "portfolio");
  const run = () => portfolio_run(service, live, automatic, job);
  const task = live
    ? {
        key: LIVE_PORTFOLIO_KEY,
        lanes: ["apple", "play"] as ReadLane[],
        accounts: service.store.state().accounts.map((account) => `${account.kind}:${account.id}`),
        priority: automatic ? 1 : 0,
        tags: [TAG_ALL, TAG_PORTFOLIO],
        cancel: () => service.reads.cancelJob(job),
        run,
      }
    : { key: PORTFOLIO_CHECK_KEY, lanes: ["local"] as ReadLane[], accounts: [], priority: 0, tags: [TAG_PORTFOLIO_CHECK], run };
  // Busy from the request on: a read waiting for its lane is as much on its way as a running one.
  const kind = live ? "live" : "offline";
  service.busy.countPortfolioRead(kind, 1);
  return service.reads.registry
    .read(task, { force })
    .catch(() => false)
    .finally(() => service.busy.countPortfolioRead(kind, -1));
}

/** Each entry of a live answer keeps the releases of a store whose read failed from the read before. */
function with_stale_stores(answer: Portfolio, earlier: LiveSnapshot | null): Portfolio {
  if (!earlier) return answer;
  const before = new Map(earlier.value.apps.map((entry) => [entry.project, entry]));
  return { ...answer, apps: answer.apps.map((entry) => merge_stale_stores(before.get(entry.project), entry, earlier.at)) };
}

async function portfolio_run(service: PortfolioReadService, live: boolean, automatic: boolean, job: string): Promise<true> {
  service.store.set({ portfolioError: null });
  const toast =
    live && !automatic
      ? service.notices.toast({
          id: job,
          kind: "job",
          title: page_text("toast.readingStores"),
          detail: page_text("toast.readingStoresDetail"),
          job,
          progress: null,
        })
      : null;
  try {
    const apps = service.store.state().apps;
    const stores = live ? apps.filter((app) => app.project === null && !app.ignored).map((app) => app.target) : [];
    const answer = normalize_portfolio(await hostApi.portfolio(live, job, stores));
    if (!live) {
      service.store.set({ portfolio: answer });
      return true;
    }
    const earlier = service.store.state().live;
    const merged = with_stale_stores(answer, earlier);
    const at = merged.at || time_text(service.clock.now());
    service.store.set({ portfolio: merged, live: { value: merged, at } });
    notify_changes(service, release_changes(earlier?.value, merged));
    if (toast !== null) service.notices.updateToast(toast, read_done_toast(merged));
    return true;
  } catch (failure) {
    const text = error_text(failure);
    service.store.set({ portfolioError: text });
    // Both portfolio reads fail alike for the folder the tool names: said once, under that app.
    service.reads.noteConcern(live ? LIVE_PORTFOLIO_KEY : PORTFOLIO_CHECK_KEY, concerned_target(service.store.state(), failure) ?? "*");
    if (toast !== null) {
      service.notices.updateToast(
        toast,
        is_cancel_text(text)
          ? { kind: "info", title: page_text("toast.cancelled"), detail: undefined }
          : { kind: "bad", title: page_text("toast.readFailed"), detail: text },
      );
    }
    // The scheduler has to see the failure, or the read line would count it as a good read.
    throw failure;
  }
}

function notify_changes(service: PortfolioReadService, changes: ReturnType<typeof release_changes>): void {
  for (const change of changes.slice(0, MAX_CHANGE_NOTIFICATIONS)) {
    const [title, body] = notification_texts(change);
    const app = app_of_entry(service.store.state(), { project: change.project });
    service.notices.notify(change.kind, title, body, app ? { screen: "app", appId: app.key, tab: "releases" } : undefined);
  }
}

function read_done_toast(answer: Portfolio) {
  const gaps = answer.apps.filter((entry) => Boolean(entry.storeErrors?.ios) || Boolean(entry.storeErrors?.android)).length;
  return gaps > 0
    ? {
        kind: "info" as const,
        title: page_text("toast.readDonePartial"),
        detail: page_text("toast.readDonePartialDetail", { count: gaps }),
      }
    : { kind: "ok" as const, title: page_text("toast.readDone"), detail: page_text("toast.readDoneDetail", { count: answer.apps.length }) };
}
