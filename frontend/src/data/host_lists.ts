// What the page loads from the host — who the host is, the folders, accounts, workspace, the saved
// store app lists, the tool's status, the last live portfolio read — and the saved lists it writes
// back: a new value shows at once and is undone with a toast when the host refuses it.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import type { Overrides, Settings } from "../host/host_records";
import { set_crash_context } from "../lib/crash/crash_report";
import type { PageClock } from "../lib/page_clock";
import { text_member } from "../lib/text_member";
import { page_text } from "../texts/page_text";
import type { DataState } from "./data_state";
import { interrupted_fix_toasts } from "./interrupted_fix_toasts";
import { normalize_portfolio } from "./portfolio_answer";
import { normalize_accounts, normalize_overrides, normalize_projects, normalize_settings, normalize_studios } from "./saved_lists";
import type { ServiceState, ServiceToasts } from "./service_parts";

export class HostLists {
  constructor(
    private readonly store: ServiceState,
    private readonly clock: PageClock,
    private readonly toasts: ServiceToasts,
  ) {}

  /** Who the host is, for the crash reports, and the fixes its last run cut short. */
  loadInfo(): void {
    hostApi.appInfo().then(
      (info) => {
        this.store.set({ info });
        set_crash_context(text_member(info, "home"), text_member(info, "version"));
        for (const toast of interrupted_fix_toasts(info, this.clock.now())) this.toasts.toast(toast);
      },
      () => {},
    );
  }

  /** The last live portfolio read the host kept, unless a live read of this page finished first. */
  loadSavedLive(): void {
    hostApi.cached("portfolio.status", "*", { live: true }).then(
      (answer) => {
        if (answer?.value && this.store.state().live === null) {
          const value = normalize_portfolio(answer.value);
          this.store.set({ live: { value, at: typeof answer.at === "string" ? answer.at : value.at } });
        }
      },
      () => {},
    );
  }

  /** The tool's status with its list of local tools, read again after a tool was installed. */
  readSidecar(): Promise<void> {
    return hostApi.sidecarStatus().then(
      (sidecar) => this.store.set({ sidecar, sidecarError: null }),
      (failure: unknown) => this.store.set({ sidecarError: error_text(failure) }),
    );
  }

  /** The saved lists; a list the host could not give keeps what the page had. */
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
    if (workspace.status === "fulfilled") Object.assign(patch, workspace_lists(workspace.value));
    if (store_apps.status === "fulfilled") patch.storeApps = store_apps_of(store_apps.value);
    this.store.set(patch);
  }

  /** Resolves to whether the host kept the change; a refused one is undone and said in a toast. */
  async updateOverrides(change: (overrides: Overrides) => Overrides): Promise<boolean> {
    const next = change(this.store.state().overrides);
    return this.save("overrides", next, async () => normalize_overrides(await hostApi.setOverrides(next)));
  }

  async updateSettings(next: Settings): Promise<void> {
    await this.save("settings", next, async () => normalize_settings(await hostApi.setSettings(next)));
  }

  private async save<K extends "overrides" | "settings">(name: K, next: DataState[K], send: () => Promise<DataState[K]>): Promise<boolean> {
    const before = this.store.state()[name];
    this.store.set({ [name]: next });
    try {
      this.store.set({ [name]: await send() });
      return true;
    } catch (failure) {
      this.store.set({ [name]: before });
      this.toasts.toast({ kind: "bad", title: page_text("toast.saveFailed"), detail: error_text(failure) });
      return false;
    }
  }
}

function workspace_lists(answer: unknown): Pick<DataState, "studios" | "overrides" | "settings"> {
  const record = (typeof answer === "object" && answer !== null ? answer : {}) as Record<string, unknown>;
  return {
    studios: normalize_studios(record["studios"]),
    overrides: normalize_overrides(record["overrides"]),
    settings: normalize_settings(record["settings"]),
  };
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
