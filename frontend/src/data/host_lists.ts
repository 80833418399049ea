// What the page loads from the host — who the host is, the folders, accounts, workspace, the saved
// store app lists, the tool's status, the last live portfolio read — and the saved lists it writes
// back: a new value shows at once and is undone with a toast when the host refuses it. At start
// all but the tool's status come in one answer; what it lacks is asked for on its own.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import type { AppInfo, Overrides, PageStart, Settings, SidecarStatus } from "../host/host_records";
import { ask_start_member } from "../host/start_members";
import { set_crash_context } from "../lib/crash/crash_report";
import type { PageClock } from "../lib/page_clock";
import { text_member } from "../lib/text_member";
import { page_text } from "../texts/page_text";
import type { DataState } from "./data_state";
import { interrupted_fix_toasts } from "./interrupted_fix_toasts";
import { read_undoable_fix_runs, undoable_fix_runs } from "./undoable_fix_runs";
import { normalize_overrides, normalize_settings } from "./saved_lists";
import type { ServiceState, ServiceToasts } from "./service_parts";
import { lacking_members, LIST_MEMBERS, member_patch, start_patch, type ListMember } from "./start_answer";

function not_running(sidecar: SidecarStatus | null): SidecarStatus | null {
  return sidecar && { ...sidecar, running: false };
}

export class HostLists {
  private statusAfterStop: Promise<void> | null = null;

  constructor(
    private readonly store: ServiceState,
    private readonly clock: PageClock,
    private readonly toasts: ServiceToasts,
  ) {}

  /** The start-up answer as one patch of the state, ready with it. */
  startPatch(answer: PageStart): Partial<DataState> {
    return start_patch(answer, this.store.state());
  }

  /**
   * What follows the start-up answer once it is in the state: who the host is told to the crash
   * reports, a toast for each assistant run the program's last end cut short, the finished runs
   * still waiting for their undo to the checks that offer them, each member it lacked asked for on
   * its own, and the tool's status, which also holds the list of local tools that the start-up
   * answer never has.
   */
  followStart(answer: PageStart): void {
    if (answer.info) this.tellInfo(answer.info);
    for (const toast of interrupted_fix_toasts(answer, this.clock.now())) this.toasts.toast(toast);
    undoable_fix_runs.tell(read_undoable_fix_runs(answer));
    const lacking = lacking_members(answer);
    if (lacking.includes("info")) this.loadInfo();
    const lists = LIST_MEMBERS.filter((member) => lacking.includes(member));
    if (lists.length > 0) void this.reload(lists);
    void this.readSidecar();
    if (lacking.includes("live")) this.loadSavedLive();
  }

  /** The start-up loads one by one, for a host that gave no start-up answer. */
  loadEach(): void {
    this.loadInfo();
    void this.reload().finally(() => this.store.set({ ready: true }));
    void this.readSidecar();
    this.loadSavedLive();
  }

  /** Who the host is, for the crash reports. */
  loadInfo(): void {
    ask_start_member("info").then(
      (info) => {
        this.store.set(member_patch("info", info, this.store.state()));
        this.tellInfo(info as AppInfo);
      },
      () => {},
    );
  }

  /** The last live portfolio read the host kept, unless a live read of this page finished first. */
  loadSavedLive(): void {
    ask_start_member("live").then(
      (answer) => {
        const patch = member_patch("live", answer, this.store.state());
        if (Object.keys(patch).length > 0) this.store.set(patch);
      },
      () => {},
    );
  }

  /** The tool ended: the page says so until a status finds one running again. */
  toolStopped(): void {
    const sidecar = this.store.state().sidecar;
    if (sidecar?.running) this.store.set({ sidecar: not_running(sidecar) });
  }

  /**
   * Reads ended while the page held the tool for ended: the first of them started a new one, whose
   * status is asked for once. The page never starts the tool only to say that it runs.
   */
  toolAnswered(): void {
    if (this.store.state().sidecar?.running !== false || this.statusAfterStop !== null) return;
    this.statusAfterStop = this.readSidecar().finally(() => (this.statusAfterStop = null));
  }

  /** The tool's status with its list of local tools, read again after a tool was installed. */
  readSidecar(): Promise<void> {
    return hostApi.sidecarStatus().then(
      (sidecar) => this.store.set({ sidecar, sidecarError: null }),
      // Only a tool that cannot start fails its status: none runs.
      (failure: unknown) => this.store.set({ sidecar: not_running(this.store.state().sidecar), sidecarError: error_text(failure) }),
    );
  }

  /** The saved lists, in one patch; a list the host could not give keeps what the page had. */
  async reload(members: readonly ListMember[] = LIST_MEMBERS): Promise<void> {
    const answers = await Promise.allSettled(members.map((member) => ask_start_member(member)));
    const patch: Partial<DataState> = {};
    answers.forEach((answer, n) => {
      const member = members[n];
      if (answer.status === "fulfilled" && member) Object.assign(patch, member_patch(member, answer.value, this.store.state()));
    });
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

  private tellInfo(info: AppInfo): void {
    set_crash_context(text_member(info, "home"), text_member(info, "version"));
  }
}
