// The one component at the root of the main page that holds what every screen shows. The data
// lives in a `DataService`; this component starts it, follows its changes and hands the screens a
// value through `useData`, and the reading's progress and the toasts through the progress hooks.
import type { ComponentChildren } from "preact";
import { useContext, useEffect, useMemo, useState } from "preact/hooks";
import type { Overrides, ProjectView, Settings } from "../host/host_records";
import type { ToolResult } from "../host/tool_result";
import type { AppRecord } from "../lib/app_record";
import type { PortfolioApp } from "../lib/portfolio_app";
import { DataContext, ReadRegistryContext, type ReadServices } from "./data_context";
import { DataService } from "./data_service";
import type { DataState } from "./data_state";
import { ProgressContext, type ProgressFeeds } from "./progress_hooks";
import type { ReadListener } from "./read_events";
import type { ReadRegistry } from "./read_registry";
import { app_by_key, icon_of } from "./service_lookups";
import type { ToastInput } from "./toasts";

export interface DataValue extends ReadServices, DataState {
  setMute(minutes: number): void;
  registry: ReadRegistry;
  onRead(key: string, listener: ReadListener): () => void;
  isReading(key: string): boolean;
  readAll(force: boolean): Promise<boolean>;
  setFocus(key: string | null): void;
  /** `force` reads again even when the last read is fresh. */
  refreshPortfolio(live: boolean, automatic?: boolean, force?: boolean): Promise<boolean>;
  importApps(account?: string): Promise<void>;
  checkAccount(account: string): Promise<void>;
  reload(): Promise<void>;
  readSidecar(): Promise<void>;
  /** Resolves to whether the change was saved. */
  updateOverrides(change: (overrides: Overrides) => Overrides): Promise<boolean>;
  updateSettings(settings: Settings): Promise<void>;
  statusOf(folder: ProjectView): PortfolioApp | undefined;
  liveOf(folder: ProjectView): PortfolioApp | undefined;
  statusFor(app: AppRecord): PortfolioApp | undefined;
  liveFor(app: AppRecord): PortfolioApp | undefined;
  iconFor(app: AppRecord): string | null;
  appByKey(key: string): AppRecord | undefined;
  toast(record: ToastInput): string;
  updateToast(id: string, changes: Partial<ToastInput>): void;
  dismiss(id: string): void;
  cancelJob(job: string): void;
}

function data_value(service: DataService, state: DataState): DataValue {
  const { store, reads, notices, lists } = service;
  const lookup = store.lookup();
  return {
    ...state,
    setMute: (minutes) => notices.setMute(minutes),
    schedule: (target, method, args, priority, force): Promise<ToolResult> => reads.schedule(target, method, args, priority, force),
    registry: reads.registry,
    onRead: (key, listener) => reads.onRead(key, listener),
    isReading: (key) => reads.isReading(key),
    readAll: (force) => service.readAll(force),
    invalidate: (target, method) => reads.invalidate(target, method),
    setFocus: (key) => reads.setFocus(key),
    refreshPortfolio: (live, automatic, force) => service.refreshPortfolio(live, automatic, force),
    importApps: (account) => service.importApps(account),
    checkAccount: (account) => service.checkAccount(account),
    reload: () => lists.reload(),
    readSidecar: () => lists.readSidecar(),
    updateOverrides: (change) => lists.updateOverrides(change),
    updateSettings: (settings) => lists.updateSettings(settings),
    statusOf: (folder) => lookup.statusOf(folder),
    liveOf: (folder) => lookup.liveOf(folder),
    statusFor: (app) => lookup.statusFor(app),
    liveFor: (app) => lookup.liveFor(app),
    iconFor: (app) => icon_of(store.state(), app),
    appByKey: (key) => app_by_key(store.state(), key),
    toast: (record) => notices.toast(record),
    updateToast: (id, changes) => notices.updateToast(id, changes),
    dismiss: (id) => notices.dismiss(id),
    cancelJob: (job) => reads.cancelJob(job),
  };
}

/** `service` is the page's own unless one is given (a test's, on its clock and host). */
export function DataProvider({ children, service: given }: { children: ComponentChildren; service?: DataService }) {
  const [service] = useState(() => given ?? new DataService());
  const [state, set_state] = useState(() => service.store.state());

  useEffect(() => {
    const follow = () => set_state(service.store.state());
    const stop_following = service.store.subscribe(follow);
    const visibility = () => service.visibility(document.visibilityState === "hidden");
    document.addEventListener("visibilitychange", visibility);
    service.start();
    follow();
    return () => {
      stop_following();
      document.removeEventListener("visibilitychange", visibility);
      service.stop();
    };
  }, [service]);

  const value = useMemo(() => data_value(service, state), [service, state]);
  const feeds = useMemo<ProgressFeeds>(() => ({ reader: service.reads.reader, toasts: service.notices.toasts }), [service]);
  return (
    <DataContext.Provider value={value}>
      <ReadRegistryContext.Provider value={service.reads.registry}>
        <ProgressContext.Provider value={feeds}>{children}</ProgressContext.Provider>
      </ReadRegistryContext.Provider>
    </DataContext.Provider>
  );
}

/** The whole provider value, for the screens that need more than the read services. */
export function useDataValue(): DataValue {
  const value = useContext(DataContext);
  if (value === null) throw new Error("useData outside DataProvider");
  return value as DataValue;
}
