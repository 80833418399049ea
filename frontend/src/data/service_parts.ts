// What the reads written beside the data service use of it. The service passes itself to them; with
// these shapes in a module of their own they never import the service back.
import type { Account } from "../host/host_records";
import type { ToolResult } from "../host/tool_result";
import type { AppRecord } from "../lib/app_record";
import type { PageClock } from "../lib/page_clock";
import type { PortfolioApp } from "../lib/portfolio_app";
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

/** What a read with a toast of its progress needs: the clock, the registry and the toasts. */
export interface ServiceReading extends ServiceState {
  readonly clock: PageClock;
  readonly registry: ReadRegistry;
  toast(record: ToastInput): string;
  updateToast(id: string, changes: Partial<ToastInput>): void;
  cancelJob(job: string): void;
}

export interface AccountReadService extends ServiceReading {
  account(id: string): Account | undefined;
  countImport(delta: 1 | -1): void;
}

export interface PortfolioReadService extends ServiceReading {
  appOfEntry(entry: PortfolioApp): AppRecord | undefined;
  notify(kind: string, title: string, body: string, route?: Record<string, string>): void;
  countPortfolioRead(kind: "live" | "offline", delta: 1 | -1): void;
}

export interface ReadAllService extends ServiceState {
  readonly clock: PageClock;
  readonly registry: ReadRegistry;
  readonly scheduler: ReadScheduler;
  focused(): string | null;
  lookup(): PortfolioLookup;
  refreshPortfolio(live: boolean, automatic?: boolean, force?: boolean): Promise<boolean>;
  schedule(target: string, method: string, args: Record<string, unknown>, priority: number, force: boolean): Promise<ToolResult>;
}
