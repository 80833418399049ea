import { afterEach, describe, expect, it } from "vitest";
import {
  build_crash_report,
  crash_reporter,
  set_crash_context,
  type CrashLevel,
} from "../../../src/lib/crash/crash_report";

const NOW = new Date("2025-03-14T09:00:00.123Z");

afterEach(() => set_crash_context(null, null));

function error_with_stack(message: string, stack: string): Error {
  const error = new Error(message);
  error.stack = stack;
  return error;
}

describe("build_crash_report", () => {
  it("writes the version, place, time and message, then the stack and the component stack", () => {
    set_crash_context("/home/al", "0.8.77");
    const error = error_with_stack("cannot read /home/al/apps/x", "Error: cannot read\n    at render (/home/al/app.js:1:2)   \n\n");
    expect(build_crash_report("preact", error, "\n  in AppFrame\n  in PageRoot \n", NOW)).toEqual({
      message: "Error: cannot read ~/apps/x",
      detail: [
        "ferroquill desktop 0.8.77 · preact",
        "time: 2025-03-14T09:00:00.123Z",
        "",
        "Error: cannot read ~/apps/x",
        "",
        "Error: cannot read\n    at render (~/app.js:1:2)",
        "",
        "component stack:",
        "in AppFrame\n  in PageRoot",
      ].join("\n"),
    });
  });

  it.each<[string, unknown, string]>([
    ["a text", "boom", "boom"],
    ["a command error", { code: -1, message: "unknown project" }, "unknown project"],
    ["no value", undefined, "unknown error"],
  ])("shows ? for a version not known yet and no stack for %s", (_case, error, message) => {
    expect(build_crash_report("window.onerror", error, null, NOW).detail).toBe(
      `ferroquill desktop ? · window.onerror\ntime: 2025-03-14T09:00:00.123Z\n\n${message}`,
    );
  });

  it("shows a Windows home folder as ~", () => {
    set_crash_context("C:\\Users\\someone\\", "0.8.77");
    const report = build_crash_report("window.onerror", String.raw`cannot open C:\Users\someone\app`, null, NOW);
    expect(report.message).toBe(String.raw`cannot open ~\app`);
  });
});

interface Sent {
  level: CrashLevel;
  message: string;
  detail: string;
}

function reporter_at(start: number) {
  const clock = { now: start };
  const sent: Sent[] = [];
  const report = crash_reporter(
    () => clock.now,
    (level, message, detail) => {
      sent.push({ level, message, detail });
      return Promise.resolve(null);
    },
  );
  return { clock, sent, report };
}

describe("report_crash", () => {
  it("logs a crash repeated within 10 s once, and again once 10 s have passed", () => {
    const { clock, sent, report } = reporter_at(NOW.getTime());
    for (const after of [0, 1_000, 9_999]) {
      clock.now = NOW.getTime() + after;
      report("window.onerror", new Error("boom"));
    }
    expect(sent.map((entry) => entry.message)).toEqual(["window.onerror: Error: boom"]);
    clock.now = NOW.getTime() + 11_000;
    report("window.onerror", new Error("boom"));
    expect(sent).toHaveLength(2);
  });

  it("keeps places and messages apart", () => {
    const { sent, report } = reporter_at(NOW.getTime());
    report("window.onerror", "a");
    report("window.onerror", "b");
    report("unhandledrejection", "a", null, "warn");
    expect(sent.map(({ level, message }) => [level, message])).toEqual([
      ["error", "window.onerror: a"],
      ["error", "window.onerror: b"],
      ["warn", "unhandledrejection: a"],
    ]);
  });

  it("returns the report even when it sends nothing", () => {
    const { report } = reporter_at(NOW.getTime());
    const first = report("preact", "boom");
    expect(report("preact", "boom")).toEqual(first);
  });

  it("forgets what it sent once it would hold more than 100 crashes", () => {
    const { sent, report } = reporter_at(NOW.getTime());
    for (let n = 1; n <= 100; n++) report("window.onerror", `error ${n}`);
    report("window.onerror", "error 1");
    expect(sent).toHaveLength(100);
    report("window.onerror", "error 101");
    report("window.onerror", "error 1");
    report("window.onerror", "error 101");
    expect(sent.slice(100).map((entry) => entry.message)).toEqual(["window.onerror: error 101", "window.onerror: error 1"]);
  });

  it.each<[string, () => Promise<unknown>]>([
    ["a refused send", () => Promise.reject(new Error("not inside ferroquill desktop"))],
    ["a send that throws", () => {
      throw new Error("no host");
    }],
  ])("never fails its caller on %s", async (_case, send) => {
    const report = crash_reporter(() => 0, send);
    expect(() => report("window.onerror", "boom")).not.toThrow();
    await Promise.resolve();
  });
});
