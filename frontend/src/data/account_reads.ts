// Reads of whole store accounts: the import of the apps each account can see, and the key check.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import type { CachedRead, StoreAppList } from "../host/host_records";
import { make_job_id } from "../host/job_id";
import { failure_text } from "../lib/failure_text";
import { ignored_account_ids } from "../lib/ignore_rules";
import { time_text } from "../lib/time_text";
import { page_text } from "../texts/page_text";
import type { AccountHealth } from "./data_state";
import { account_check_key, account_import_key, account_tag, IMPORT_KEY, TAG_CHECK, TAG_IMPORT } from "./read_key";
import { is_cancel_text } from "../lib/cancel_text";
import type { ReadLane } from "./read_scheduler";
import { account_of } from "./service_lookups";
import type { AccountReadService } from "./service_parts";

function lane_of(service: AccountReadService, id: string): ReadLane {
  return account_of(service.store.state(), id)?.kind === "play" ? "play" : "apple";
}

function import_read(service: AccountReadService, id: string, job: string): Promise<CachedRead<StoreAppList>> {
  const lane = lane_of(service, id);
  return service.reads.registry.read({
    key: account_import_key(id),
    lanes: [lane],
    accounts: [`${lane}:${id}`],
    priority: 0,
    tags: [TAG_IMPORT, account_tag(id)],
    cancel: () => service.reads.cancelJob(job),
    run: async () => {
      const answer = await hostApi.refreshStoreApps(id, job);
      service.store.set({ storeApps: { ...service.store.state().storeApps, [id]: answer } });
      return answer;
    },
  });
}

const apps_in = (answer: CachedRead<StoreAppList> | null | undefined) => {
  const apps = answer?.value?.apps;
  return Array.isArray(apps) ? apps.length : 0;
};

interface ImportTally {
  read: number;
  found: number;
  failures: string[];
  cancelled: boolean;
}

async function import_with_toast(service: AccountReadService, ids: readonly string[], job: string): Promise<void> {
  const total = ids.length;
  const toast = service.notices.toast({
    id: job,
    kind: "job",
    title: page_text("toast.importing"),
    detail: page_text("toast.importingDetail"),
    job,
    progress: { done: 0, total },
  });
  const tally: ImportTally = { read: 0, found: 0, failures: [], cancelled: false };
  let finished = 0;
  service.busy.countImport(1);
  try {
    await Promise.all(
      ids.map((id) =>
        import_read(service, id, job)
          .then(
            (answer) => {
              tally.read += 1;
              tally.found += apps_in(answer);
            },
            (failure: unknown) => {
              const text = failure_text(failure);
              if (is_cancel_text(text)) tally.cancelled = true;
              else tally.failures.push(`${account_of(service.store.state(), id)?.label ?? id}: ${text}`);
            },
          )
          .finally(() => {
            finished += 1;
            service.notices.updateToast(toast, { progress: { done: finished, total } });
          }),
      ),
    );
  } finally {
    service.busy.countImport(-1);
  }
  service.notices.updateToast(toast, import_end_toast(tally));
}

function import_end_toast({ read, found, failures, cancelled }: ImportTally) {
  if (cancelled) return { kind: "info" as const, title: page_text("toast.cancelled"), detail: undefined };
  if (failures.length > 0) {
    return {
      kind: read > 0 ? ("info" as const) : ("bad" as const),
      title: page_text("toast.importPartial", { count: failures.length }),
      detail: failures[0],
    };
  }
  return {
    kind: "ok" as const,
    title: page_text("toast.importDone", { count: found }),
    detail: page_text("toast.importDoneDetail", { count: read }),
  };
}

/** Imports the app lists of one account, or of every account that is not ignored. */
export async function import_apps(service: AccountReadService, account?: string): Promise<void> {
  const { accounts, overrides } = service.store.state();
  const ignored = ignored_account_ids(overrides.ignored);
  const ids = account !== undefined ? [account] : accounts.filter(({ id }) => !ignored.has(id)).map(({ id }) => id);
  if (ids.length === 0) return;
  const job = make_job_id("import");
  if (account !== undefined) {
    // A second click on the same account joins its read, without a second toast.
    if (service.reads.registry.active(account_import_key(account))) {
      await import_read(service, account, job).catch(() => {});
      return;
    }
    await import_with_toast(service, ids, job);
    return;
  }
  await service.reads.registry
    .group({
      key: IMPORT_KEY,
      tags: [TAG_IMPORT],
      covers: ids.map(account_import_key),
      run: async (handle) => {
        for (const id of ids) handle.release(account_import_key(id));
        await import_with_toast(service, ids, job);
      },
    })
    .catch(() => {});
}

/** Tests one account's key; the answer or the failure is kept per account and never thrown. */
export async function check_account(service: AccountReadService, id: string): Promise<void> {
  const job = make_job_id("check");
  const lane = lane_of(service, id);
  const keep = (health: AccountHealth) =>
    service.store.set({ accountHealth: { ...service.store.state().accountHealth, [id]: health } });
  await service.reads.registry
    .read(
      {
        key: account_check_key(id),
        lanes: [lane],
        accounts: [`${lane}:${id}`],
        priority: 0,
        tags: [TAG_CHECK, account_tag(id)],
        run: async () => {
          const at = () => time_text(service.clock.now());
          try {
            keep({ check: await hostApi.checkAccount(id, job), at: at() });
          } catch (failure) {
            keep({ error: error_text(failure), at: at() });
          }
        },
      },
      { force: true },
    )
    .catch(() => {});
}
