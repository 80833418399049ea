import { describe, expect, it } from "vitest";
import { normalize_accounts, normalize_overrides, normalize_projects, normalize_settings, normalize_studios } from "../../src/data/saved_lists";
import { DEFAULT_SETTINGS } from "../../src/host/settings_defaults";

describe("app folders", () => {
  it("keeps objects with a text id and path, the first of each id, and fills the rest", () => {
    const projects = normalize_projects([
      { id: "a", path: "C:\\games\\Star Run\\", name: "  ", playAccount: "", appleAccount: "x", missing: "yes" },
      { id: "a", path: "/other" },
      { id: "b", path: "/home/dev/tide", name: " Tide ", added: "2026-01-01", missing: true, ferroquillPin: "1.2" },
      { id: 3, path: "/x" },
      { id: "c" },
      "junk",
    ]);
    expect(projects).toEqual([
      { id: "a", path: "C:\\games\\Star Run\\", name: "Star Run", playAccount: null, appleAccount: "x", added: "", missing: false, ferroquillPin: null },
      { id: "b", path: "/home/dev/tide", name: "Tide", playAccount: null, appleAccount: null, added: "2026-01-01", missing: true, ferroquillPin: "1.2" },
    ]);
  });

  it.each([null, {}, "x", 5])("reads %j as no folders", (value) => {
    expect(normalize_projects(value)).toEqual([]);
  });
});

describe("accounts and studios", () => {
  it("keeps accounts of a known kind, with their developer id", () => {
    expect(
      normalize_accounts([
        { id: "p", kind: "play", developerId: "123", studio: "" },
        { id: "q", kind: "other" },
        { id: "a", kind: "apple", label: "Main", created: "t", profile: "prof" },
      ]),
    ).toEqual([
      { id: "p", label: "p", kind: "play", created: "", studio: null, profile: null, developerId: "123" },
      { id: "a", label: "Main", kind: "apple", created: "t", studio: null, profile: "prof", developerId: null },
    ]);
  });

  it("gives a studio a known colour and only an image data URL as its logo", () => {
    expect(
      normalize_studios([
        { id: "s", name: "Studio", color: "rose", logo: "data:image/png;base64,AA", created: "t" },
        { id: "u", color: "pink", logo: "https://example.com/logo.png" },
      ]),
    ).toEqual([
      { id: "s", name: "Studio", color: "rose", logo: "data:image/png;base64,AA", created: "t" },
      { id: "u", name: "u", color: "slate", logo: null, created: "" },
    ]);
  });
});

describe("overrides", () => {
  it("keeps the entries with every member a text", () => {
    expect(
      normalize_overrides({
        pairs: [{ ios: "i", android: "a", extra: 1 }, { ios: "i" }],
        unpairs: "none",
        links: [{ key: "k", project: "p" }, { key: 1, project: "p" }],
        appStudio: [{ key: "k", studio: "s" }],
        ignored: ["app:x", 5, "account:y"],
      }),
    ).toEqual({
      pairs: [{ ios: "i", android: "a" }],
      unpairs: [],
      links: [{ key: "k", project: "p" }],
      appStudio: [{ key: "k", studio: "s" }],
      ignored: ["app:x", "account:y"],
    });
  });

  it("reads anything but an object as empty lists", () => {
    expect(normalize_overrides([])).toEqual({ pairs: [], unpairs: [], links: [], appStudio: [], ignored: [] });
  });
});

describe("settings", () => {
  it.each([null, [], "x"])("reads %j as the page's defaults", (value) => {
    expect(normalize_settings(value)).toEqual(DEFAULT_SETTINGS);
  });

  it("takes each valid member and defaults the others", () => {
    const settings = normalize_settings({
      refresh: { autoMinutes: 10, parallel: Infinity, autoRead: false, icons: "yes", everyMinutes: 30 },
      cache: { keepDays: 7 },
      notify: { rejected: false, crash: 1, quietHours: { enabled: true, from: "22:30", to: "7:00" } },
      channel: "beta",
    });
    expect(settings).toEqual({
      refresh: { autoMinutes: 10, onLaunch: false, parallel: 4, icons: true, autoRead: false, everyMinutes: 30 },
      cache: { keepDays: 7 },
      notify: { ...DEFAULT_SETTINGS.notify, rejected: false, quietHours: { enabled: true, from: "22:30", to: "08:00" } },
      channel: "beta",
    });
  });

  it.each([
    [{ refresh: { everyMinutes: 10 } }, 15, "stable"],
    [{ refresh: { everyMinutes: 0 }, channel: "nightly" }, 0, "stable"],
    [{ refresh: { everyMinutes: 60 }, channel: "dev" }, 60, "dev"],
  ])("%j reads every %i minutes on the %s channel", (value, every, channel) => {
    const settings = normalize_settings(value);
    expect([settings.refresh.everyMinutes, settings.channel]).toEqual([every, channel]);
  });

  it("hands out a copy that changing does not change the defaults", () => {
    normalize_settings(null).refresh.parallel = 9;
    expect(normalize_settings(null).refresh.parallel).toBe(4);
  });
});
