import { afterEach, describe, expect, it } from "vitest";
import { listen_host_event, type SidecarProgress } from "../../src/host/host_events";
import { install_recording_host } from "../support/recording_host";

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

describe("listen_host_event", () => {
  it.each<[string, unknown, SidecarProgress]>([
    ["a progress line of a job", { params: { requestId: 4, line: "12:00:01 [apple] reading" }, job: "scan-x-1" },
      { requestId: 4, line: "12:00:01 [apple] reading", job: "scan-x-1" }],
    ["a portfolio count", { params: { requestId: 0, n: 2, total: 5, project: "/apps/a" }, job: "pf-x-2:p" },
      { requestId: 0, n: 2, total: 5, project: "/apps/a", job: "pf-x-2:p" }],
    ["a request without a job", { params: { requestId: 7, line: "x" } }, { requestId: 7, line: "x" }],
    ["params that are not an object", { params: null, job: "j" }, { job: "j" }],
  ])("hands over a sidecar progress as its params with the job: %s", async (_case, payload, expected) => {
    const host = install_recording_host();
    const seen: SidecarProgress[] = [];
    await listen_host_event("sidecar-progress", (progress) => seen.push(progress));
    host.emit("sidecar-progress", payload);
    expect(seen).toEqual([expected]);
  });

  it("hands over other payloads as sent", async () => {
    const host = install_recording_host();
    const seen: unknown[] = [];
    await listen_host_event("tool-download", (progress) => seen.push(progress));
    await listen_host_event("tray-route", (route) => seen.push(route));
    const download = { job: "dl-ffmpeg-x-1", tool: "ffmpeg", stage: "download", received: 10, total: 100, message: "" };
    host.emit("tool-download", download);
    host.emit("tray-route", '{"screen":"settings"}');
    expect(seen).toEqual([download, '{"screen":"settings"}']);
  });

  it("fails outside the program, so the page goes on without the event", async () => {
    await expect(listen_host_event("deep-link", () => undefined)).rejects.toBe("not inside ferroquill desktop");
  });
});
