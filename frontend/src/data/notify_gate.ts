// Whether a store change may become a desktop notification now: the user's switch for its kind,
// the quiet hours (a dropped notification is not kept for later) and the mute.
import type { Settings } from "../host/host_records";

export type NotifyKind = "rejected" | "approved" | "live" | "halted" | "state" | "lowReviews" | "crash";

type NotifySettings = Settings["notify"];

const SWITCH_OF: Readonly<Record<NotifyKind, keyof Omit<NotifySettings, "quietHours">>> = {
  rejected: "rejected",
  approved: "approved",
  live: "live",
  halted: "crash",
  state: "reviewState",
  lowReviews: "lowReviews",
  crash: "crash",
};

const CLOCK_TIME = /^([01]\d|2[0-3]):([0-5]\d)$/;

function minutes_of(text: string): number | null {
  const match = CLOCK_TIME.exec(text);
  return match ? Number(match[1]) * 60 + Number(match[2]) : null;
}

export function in_quiet_hours(quiet: NotifySettings["quietHours"], now: number): boolean {
  if (!quiet.enabled) return false;
  const from = minutes_of(quiet.from);
  const to = minutes_of(quiet.to);
  if (from === null || to === null || from === to) return false;
  const time = new Date(now);
  const minute = time.getHours() * 60 + time.getMinutes();
  return from < to ? from <= minute && minute < to : minute >= from || minute < to;
}

export function notification_allowed(
  notify: NotifySettings,
  kind: string,
  options: { now: number; muteUntil: number },
): boolean {
  if (!Object.prototype.hasOwnProperty.call(SWITCH_OF, kind)) return false;
  if (!notify[SWITCH_OF[kind as NotifyKind]]) return false;
  if (in_quiet_hours(notify.quietHours, options.now)) return false;
  return !(options.muteUntil > options.now);
}
