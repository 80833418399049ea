// The settings record after one edit of the screen. The host replaces the whole record, so each edit
// copies the current one and changes only its own member; `null` means there is nothing to save.
import type { QuietHours, Settings, UpdateChannel } from "../../host/host_records";

export type RefreshEdit = Partial<Pick<Settings["refresh"], "autoRead" | "everyMinutes" | "icons" | "parallel">>;
export type NotifyKind = Exclude<keyof Settings["notify"], "quietHours">;

export const EVERY_MINUTES = [0, 5, 15, 30, 60] as const;
export const PARALLEL_READS = [1, 2, 3, 4, 6, 8] as const;
export const KEEP_DAYS = [7, 30, 90, 365, 0] as const;

const HH_MM = /^([01]\d|2[0-3]):[0-5]\d$/;

export function with_refresh(settings: Settings, edit: RefreshEdit): Settings {
  return { ...settings, refresh: { ...settings.refresh, ...edit } };
}

export function with_keep_days(settings: Settings, keepDays: number): Settings {
  return { ...settings, cache: { ...settings.cache, keepDays } };
}

export function with_notify(settings: Settings, kind: NotifyKind, on: boolean): Settings {
  return { ...settings, notify: { ...settings.notify, [kind]: on } };
}

function with_quiet_hours(settings: Settings, quietHours: QuietHours): Settings {
  return { ...settings, notify: { ...settings.notify, quietHours } };
}

export function with_quiet_enabled(settings: Settings, enabled: boolean): Settings {
  return with_quiet_hours(settings, { ...settings.notify.quietHours, enabled });
}

/**
 * One end of the quiet hours from a time field's value. A field the user emptied (or left half
 * typed) gives no time: the saved one stays rather than a time the host would refuse.
 */
export function with_quiet_time(settings: Settings, end: "from" | "to", value: string): Settings | null {
  if (!HH_MM.test(value) || settings.notify.quietHours[end] === value) return null;
  return with_quiet_hours(settings, { ...settings.notify.quietHours, [end]: value });
}

export function with_channel(settings: Settings, channel: UpdateChannel): Settings {
  return { ...settings, channel };
}
