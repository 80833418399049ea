import { describe, expect, it } from "vitest";
import { managed_notice, play_production_args, play_step_states } from "../../../../src/app/tabs/submission/play_steps";
import { parse_play_status } from "../../../../src/app/tabs/submission/play_status";

const track = (name: string, ...releases: object[]) => ({ track: name, releases });

describe("parse_play_status", () => {
  it("lists each digit-only code once with its tracks, first name and production state, highest first", () => {
    const status = parse_play_status({
      tracks: [
        track("internal", { name: "2.5.1", versionCodes: ["251"], status: "completed" }, { name: "2.5.0", versionCodes: ["250", "25a", 7], status: "completed" }),
        track("production", { name: "2.5.0 prod", versionCodes: ["250"], status: "inProgress", userFraction: 0.2 }, { versionCodes: ["251"], status: "draft" }),
        track("beta", { name: "beta", versionCodes: ["250", "1000"], status: "completed" }),
      ],
      category: { config: "GAME", store: "GAME" },
    });
    expect(status.codes).toEqual([
      { code: "1000", tracks: ["beta"], name: "beta", inProduction: false },
      { code: "251", tracks: ["internal", "production"], name: "2.5.1", inProduction: false },
      { code: "250", tracks: ["internal", "production", "beta"], name: "2.5.0", inProduction: true },
      { code: "7", tracks: ["internal"], name: "2.5.0", inProduction: false },
    ]);
    expect(status.production).toEqual([
      { status: "inProgress", codes: ["250"], name: "2.5.0 prod", fraction: 0.2 },
      { status: "draft", codes: ["251"], name: null, fraction: null },
    ]);
    expect(status.category).toBe("GAME");
  });

  it("orders codes longer than a double holds by their digits", () => {
    const status = parse_play_status({ tracks: [track("beta", { versionCodes: ["90071992547409931", "90071992547409939", "90071992547409935"] })] });
    expect(status.codes.map((entry) => entry.code)).toEqual(["90071992547409939", "90071992547409935", "90071992547409931"]);
  });

  it.each([null, [], { tracks: "x" }, { tracks: [{ track: "beta", releases: [{ versionCodes: "1" }] }], category: "GAME" }])("reads %j as no codes", (raw) => {
    expect(parse_play_status(raw)).toEqual({ production: [], codes: [], category: null });
  });
});

describe("managed publishing", () => {
  it.each([
    [null, null],
    [{ managedPublishing: true }, { tone: "info", key: "sub.managedOn" }],
    [{ managedPublishing: false }, { tone: "warn", key: "sub.managedOff" }],
    [{ managedPublishing: null }, { tone: "warn", key: "sub.managedUnset" }],
    [{ countries: 3 }, { tone: "warn", key: "sub.managedUnset" }],
  ])("%j gives %j", (play_release, notice) => {
    expect(managed_notice(play_release)).toEqual(notice);
  });
});

describe("production steps and the send", () => {
  const status = parse_play_status({
    tracks: [track("beta", { versionCodes: ["30", "31"] }), track("production", { versionCodes: ["30"], status: "completed" })],
  });
  const warn = { tone: "warn" as const, key: "sub.managedOff" as const };

  it.each([
    { name: "nothing picked", status, code: "", notice: null, states: ["ready", "todo", "ready", "todo"] },
    { name: "a code picked, managed publishing off", status, code: "31", notice: warn, states: ["warn", "ready", "ready", "ready"] },
    { name: "a code already in production is no pick", status, code: "30", notice: null, states: ["ready", "todo", "ready", "todo"] },
    { name: "no codes at all", status: parse_play_status({}), code: "", notice: null, states: ["ready", "blocked", "ready", "todo"] },
    { name: "not read yet", status: null, code: "", notice: null, states: ["ready", "blocked", "ready", "todo"] },
  ])("$name", ({ status: read, code, notice, states }) => {
    expect(play_step_states(read, { code, as: "completed", percent: 10 }, notice)).toEqual(states);
  });

  it.each([
    ["completed", { version_code: "31", status: "completed" }],
    ["inProgress", { version_code: "31", status: "inProgress", percent: 20 }],
    ["draft", { version_code: "31", status: "draft" }],
  ] as const)("sends %s with %j", (as, args) => {
    expect(play_production_args({ code: "31", as, percent: 20 })).toEqual(args);
  });
});
