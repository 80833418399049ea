// What the page tells the user outside the screens' own views: its toasts, the desktop
// notifications (behind the user's switches, quiet hours and mute) and the tray's summary.
import { hostApi } from "../host/host_api";
import { make_job_id } from "../host/job_id";
import { AfterFrameTask } from "../lib/after_next_frame";
import type { PageClock } from "../lib/page_clock";
import { build_tray_summary } from "../lib/tray_summary";
import type { DataState } from "./data_state";
import { mute_until_after, save_mute_until } from "./mute";
import { notification_allowed } from "./notify_gate";
import type { ServiceStateLookup } from "./service_parts";
import { ToastStore, type ToastInput } from "./toasts";

export type MuteStorage = Pick<Storage, "getItem" | "setItem"> | null | undefined;

const MUTE_CLEAR_SLACK_MS = 500;
const TRAY_APP_INPUTS = ["apps", "portfolio", "live"] as const;

export class ServiceNotices {
  readonly toasts: ToastStore;
  private muteTimer: unknown = undefined;
  private readonly trayLater: AfterFrameTask;

  constructor(
    private readonly store: ServiceStateLookup,
    private readonly clock: PageClock,
    private readonly storage: MuteStorage,
  ) {
    this.toasts = new ToastStore(clock, () => make_job_id("toast"));
    this.trayLater = new AfterFrameTask(clock, () => this.pushTray());
  }

  stop(): void {
    if (this.muteTimer !== undefined) this.clock.clearTimeout(this.muteTimer);
    this.trayLater.cancel();
  }

  toast(record: ToastInput): string {
    return this.toasts.toast(record);
  }

  updateToast(id: string, changes: Partial<ToastInput>): void {
    this.toasts.updateToast(id, changes);
  }

  dismiss(id: string): void {
    this.toasts.dismiss(id);
  }

  muted(): boolean {
    return this.store.state().muteUntil > this.clock.now();
  }

  setMute(minutes: number): void {
    const until = mute_until_after(this.clock.now(), minutes);
    save_mute_until(until, this.storage);
    this.store.set({ muteUntil: until });
  }

  /** Asks the host for a desktop notification when the user's switches, quiet hours and mute let it through. */
  notify(kind: string, title: string, body: string, route?: Record<string, string>): void {
    const { settings, muteUntil } = this.store.state();
    if (!notification_allowed(settings.notify, kind, { now: this.clock.now(), muteUntil })) return;
    hostApi.notify(title, body, route ? JSON.stringify(route) : null).catch(() => {});
  }

  /** A new mute ends on its own at its time. */
  followMute(before: DataState, next: DataState): void {
    if (next.muteUntil !== before.muteUntil) this.armMuteClear(next.muteUntil);
  }

  /**
   * The tray shows the apps' state and the mute once the lists are loaded: the mute at once, a
   * change of the apps once the frame that shows it is drawn, as one summary of hundreds of apps
   * built and sent in that frame's task would hold the frame back.
   */
  followTray(before: DataState, next: DataState): void {
    if (!next.ready) return;
    if (next.ready !== before.ready || next.muteUntil !== before.muteUntil) this.pushTray();
    else if (TRAY_APP_INPUTS.some((name) => next[name] !== before[name])) this.trayLater.ask();
  }

  armMuteClear(until: number): void {
    if (this.muteTimer !== undefined) this.clock.clearTimeout(this.muteTimer);
    this.muteTimer = undefined;
    if (until <= 0) return;
    this.muteTimer = this.clock.setTimeout(
      () => {
        this.muteTimer = undefined;
        if (this.store.state().muteUntil === until) this.store.set({ muteUntil: 0 });
      },
      Math.max(0, until - this.clock.now()) + MUTE_CLEAR_SLACK_MS,
    );
  }

  private pushTray(): void {
    this.trayLater.cancel();
    const lookup = this.store.lookup();
    const apps = this.store
      .state()
      .apps.filter((app) => !app.ignored)
      .map((app) => ({ key: app.key, name: app.name, status: lookup.liveFor(app) ?? lookup.statusFor(app) ?? null }));
    hostApi.trayUpdate(build_tray_summary(apps, this.muted())).catch(() => {});
  }
}
