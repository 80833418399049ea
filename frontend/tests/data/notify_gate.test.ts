import { describe, expect, it } from "vitest";
import { in_quiet_hours, notification_allowed } from "../../src/data/notify_gate";
import type { Settings } from "../../src/host/host_records";
import { DEFAULT_SETTINGS } from "../../src/host/settings_defaults";

type Notify = Settings["notify"];

/** A local time of day on a fixed date, as the gate reads it. */
const at = (time: string) => new Date(`2026-12-14T${time}:00`).getTime();

function notify(changes: Partial<Notify> = {}, quiet: Partial<Notify["quietHours"]> = {}): Notify {
  return { ...DEFAULT_SETTINGS.notify, ...changes, quietHours: { ...DEFAULT_SETTINGS.notify.quietHours, ...quiet } };
}

describe("quiet hours", () => {
  it.each([
    ["23:00", "08:00", "23:30", true],
    ["23:00", "08:00", "07:59", true],
    ["23:00", "08:00", "08:00", false],
    ["23:00", "08:00", "22:59", false],
    ["13:00", "14:00", "13:00", true],
    ["13:00", "14:00", "14:00", false],
    ["09:00", "09:00", "09:00", false],
    ["24:00", "08:00", "01:00", false],
    ["9:00", "10:00", "09:30", false],
  ])("from %s to %s: %s is quiet: %s", (from, to, time, quiet) => {
    expect(in_quiet_hours({ enabled: true, from, to }, at(time))).toBe(quiet);
  });

  it("is never quiet while switched off", () => {
    expect(in_quiet_hours({ enabled: false, from: "00:00", to: "23:59" }, at("12:00"))).toBe(false);
  });
});

describe("notification_allowed", () => {
  const noon = at("12:00");

  it.each([
    ["rejected", { rejected: false }],
    ["approved", { approved: false }],
    ["live", { live: false }],
    ["halted", { crash: false }],
    ["crash", { crash: false }],
    ["state", { reviewState: false }],
    ["lowReviews", { lowReviews: false }],
  ])("lets %s through with its switch on, not with it off", (kind, off) => {
    expect(notification_allowed(notify(), kind, { now: noon, muteUntil: 0 })).toBe(true);
    expect(notification_allowed(notify(off), kind, { now: noon, muteUntil: 0 })).toBe(false);
  });

  it.each([
    ["a kind it does not know", "update", 0, false],
    ["a kind named like an object member", "toString", 0, false],
    ["while muted", "live", noon + 1, false],
    ["once the mute has passed", "live", noon, true],
  ])("%s", (_case, kind, muteUntil, allowed) => {
    expect(notification_allowed(notify(), kind, { now: noon, muteUntil })).toBe(allowed);
  });

  it("drops what falls into quiet hours", () => {
    const quiet = notify({}, { enabled: true, from: "11:00", to: "13:00" });
    expect(notification_allowed(quiet, "rejected", { now: noon, muteUntil: 0 })).toBe(false);
    expect(notification_allowed(quiet, "rejected", { now: at("13:00"), muteUntil: 0 })).toBe(true);
  });
});
