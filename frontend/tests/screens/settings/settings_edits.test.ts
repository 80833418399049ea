import { describe, expect, it } from "vitest";
import type { Settings } from "../../../src/host/host_records";
import { DEFAULT_SETTINGS } from "../../../src/host/settings_defaults";
import {
  with_channel,
  with_keep_days,
  with_notify,
  with_quiet_enabled,
  with_quiet_time,
  with_refresh,
} from "../../../src/screens/settings/settings_edits";

// The defaults are deeply frozen: an edit that changed its input would throw here.
const BEFORE: Settings = DEFAULT_SETTINGS as Settings;

/** The paths of every leaf that differs between two records. */
function changed_paths(a: unknown, b: unknown, path = ""): string[] {
  if (typeof a !== "object" || a === null || typeof b !== "object" || b === null) return Object.is(a, b) ? [] : [path];
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].flatMap((key) => changed_paths((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key], path ? `${path}.${key}` : key));
}

describe("one edit changes exactly its member", () => {
  it.each<[string, Settings, string[]]>([
    ["auto read", with_refresh(BEFORE, { autoRead: false }), ["refresh.autoRead"]],
    ["read interval", with_refresh(BEFORE, { everyMinutes: 60 }), ["refresh.everyMinutes"]],
    ["store icons", with_refresh(BEFORE, { icons: false }), ["refresh.icons"]],
    ["parallel reads", with_refresh(BEFORE, { parallel: 2 }), ["refresh.parallel"]],
    ["keep saved reads", with_keep_days(BEFORE, 7), ["cache.keepDays"]],
    ["one notification kind", with_notify(BEFORE, "lowReviews", false), ["notify.lowReviews"]],
    ["quiet hours on", with_quiet_enabled(BEFORE, true), ["notify.quietHours.enabled"]],
    ["quiet hours start", with_quiet_time(BEFORE, "from", "22:15") as Settings, ["notify.quietHours.from"]],
    ["quiet hours end", with_quiet_time(BEFORE, "to", "07:00") as Settings, ["notify.quietHours.to"]],
    ["channel", with_channel(BEFORE, "dev"), ["channel"]],
  ])("%s", (_name, after, paths) => {
    expect(changed_paths(BEFORE, after)).toEqual(paths);
  });

  it("keeps the members of refresh the screen does not show", () => {
    const before = { ...BEFORE, refresh: { ...BEFORE.refresh, autoMinutes: 45, onLaunch: true } };
    expect(with_refresh(before, { everyMinutes: 5 }).refresh).toMatchObject({ autoMinutes: 45, onLaunch: true, everyMinutes: 5 });
  });
});

describe("with_quiet_time", () => {
  it.each([
    ["an emptied field", ""],
    ["a half-typed time", "7:3"],
    ["an hour past the day", "24:00"],
    ["the time already saved", "23:00"],
  ])("saves nothing for %s", (_name, value) => {
    expect(with_quiet_time(BEFORE, "from", value)).toBeNull();
  });

  it("sets the given end and keeps the other", () => {
    expect(with_quiet_time(BEFORE, "from", "00:00")?.notify.quietHours).toEqual({ enabled: false, from: "00:00", to: "08:00" });
  });
});
