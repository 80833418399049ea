// What the reads written beside the data service use of its parts. The service passes itself to
// them; with these shapes in a module of their own they never import the service back.
import type { ToolResult } from "../host/tool_result";
import type { PageClock } from "../lib/page_clock";
import type { DataState } from "./data_state";
import type { PortfolioLookup } from "./portfolio_lookup";
import type { ReadRegistry } from "./read_registry";
import type { ReadScheduler } from "./read_scheduler";
import type { ToastInput } from "./toasts";

/** The state and how to change it. */
export interface ServiceState {
  state(): DataState;
  set(patch: Partial<DataState>): void;
}

/** The state with the portfolio entries of its apps looked up. */
export interface ServiceStateLookup extends ServiceState {
  lookup(): PortfolioLookup;
}

/** A read's road: the registry, and the cancel of the host job it runs as. */
export interface ServiceJobs {
  readonly registry: ReadRegistry;
  cancelJob(job: string): void;
}

/** The toast a read shows and updates while it runs. */
export interface ServiceToasts {
  toast(record: ToastInput): string;
  updateToast(id: string, changes: Partial<ToastInput>): void;
}

/** What a read with a toast of its progress needs. */
interface ServiceReading {
  readonly clock: PageClock;
  readonly store: ServiceState;
  readonly reads: ServiceJobs;
  readonly notices: ServiceToasts;
}

export interface AccountReadService extends ServiceReading {
  readonly busy: { countImport(delta: 1 | -1): void };
}

export interface PortfolioReadService extends ServiceReading {
  readonly reads: ServiceJobs & { noteConcern(key: string, target: string): void };
  readonly notices: ServiceToasts & {
    notify(kind: string, title: string, body: string, route?: Record<string, string>): void;
  };
  readonly busy: { countPortfolioRead(kind: "live" | "offline", delta: 1 | -1): void };
}

export interface ReadAllService {
  readonly clock: PageClock;
  readonly store: ServiceStateLookup;
  readonly reads: ServiceJobs & {
    readonly scheduler: ReadScheduler;
    focused(): string | null;
    schedule(target: string, method: string, args: Record<string, unknown>, priority: number, force: boolean): Promise<ToolResult>;
  };
  refreshPortfolio(live: boolean, automatic?: boolean, force?: boolean): Promise<boolean>;
}
