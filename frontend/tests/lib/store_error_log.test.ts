import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PageHost } from "../../src/host/page_host";

type Call = [name: string, args: Record<string, unknown> | undefined];

let calls: Call[];
let log_store_error_once: typeof import("../../src/lib/store_error_log").log_store_error_once;

beforeEach(async () => {
  calls = [];
  const host: PageHost = {
    label: "main",
    invoke: (name, args) => {
      calls.push([name, args]);
      return Promise.reject(new Error("the log is full"));
    },
    listen: () => Promise.reject(new Error("unused")),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  // Each test starts with a page that has logged nothing yet.
  vi.resetModules();
  ({ log_store_error_once } = await import("../../src/lib/store_error_log"));
});

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

describe("log_store_error_once", () => {
  it("logs each store's raw text once, naming the kind when the error was classified", () => {
    log_store_error_once("Google Play", "-> 401", { kind: "auth-revoked" });
    log_store_error_once("Google Play", "-> 401", { kind: "auth-revoked" });
    log_store_error_once("App Store", "-> 401", null);
    log_store_error_once("Google Play", "timed out", null);
    expect(calls).toEqual([
      ["log_webview", { level: "warn", message: "Google Play could not be read (auth-revoked)", detail: "-> 401" }],
      ["log_webview", { level: "warn", message: "App Store could not be read", detail: "-> 401" }],
      ["log_webview", { level: "warn", message: "Google Play could not be read", detail: "timed out" }],
    ]);
  });

  it("forgets what it logged once it has remembered 500 texts", () => {
    for (let index = 0; index < 500; index++) log_store_error_once("App Store", `error ${index}`, null);
    log_store_error_once("App Store", "error 0", null);
    expect(calls).toHaveLength(500);
    log_store_error_once("App Store", "error 500", null);
    log_store_error_once("App Store", "error 0", null);
    expect(calls).toHaveLength(502);
  });
});
