import { describe, expect, it } from "vitest";
import { progress_from_line } from "../../src/data/progress_from_line";
import { ToastStore } from "../../src/data/toasts";
import { fake_clock } from "../support/fake_clock";

describe("progress_from_line", () => {
  it.each([
    ["downloaded 12.5/100 MB", { done: 13107200, total: 104857600 }],
    ["12 / 40MB", { done: 12582912, total: 41943040 }],
    ["41/40 MB", null],
    ["3/0 MB", null],
    ["uploading (45%)", { done: 45, total: 100 }],
    ["uploading (101%)", null],
    ["uploading 45%", null],
    ["Image 3/12 done", { done: 3, total: 12 }],
    ["frames 2 / 5", { done: 2, total: 5 }],
    ["[4/9] shots", { done: 4, total: 9 }],
    ["shot 10/9", null],
    ["item 1/0", null],
    ["version 1/2", null],
    ["", null],
  ])("reads %j as %j", (line, progress) => {
    expect(progress_from_line(line)).toEqual(progress);
  });
});

function store() {
  const clock = fake_clock({ start: 0 });
  let n = 0;
  return { clock, toasts: new ToastStore(clock, () => `toast-${++n}`) };
}

describe("the toast stack", () => {
  it("keeps the last four, replaces a toast of the same id, and closes each after its kind's time", async () => {
    const { clock, toasts } = store();
    toasts.toast({ kind: "job", title: "a", id: "job-1" });
    toasts.toast({ kind: "ok", title: "b" });
    toasts.toast({ kind: "bad", title: "c" });
    toasts.toast({ kind: "info", title: "d" });
    toasts.toast({ kind: "ok", title: "b again", id: "toast-1" });
    expect(toasts.list().map(({ title }) => title)).toEqual(["a", "c", "d", "b again"]);
    toasts.toast({ kind: "info", title: "e" });
    expect(toasts.list().map(({ title }) => title)).toEqual(["c", "d", "b again", "e"]);
    await clock.advance(4500);
    expect(toasts.list().map(({ title }) => title)).toEqual(["c"]);
    await clock.advance(4500);
    expect(toasts.list()).toEqual([]);
  });

  it("keeps a job toast until it ends, then closes it after its final kind's time", async () => {
    const { clock, toasts } = store();
    const id = toasts.toast({ kind: "job", title: "Reading", job: "j" });
    await clock.advance(60_000);
    toasts.updateToast(id, { kind: "ok", title: "Done" });
    await clock.advance(4499);
    expect(toasts.list()).toHaveLength(1);
    await clock.advance(1);
    expect(toasts.list()).toEqual([]);
  });

  it("follows the tool's progress of its job: counts, the last line without its stamp, the last forty lines", () => {
    const { toasts } = store();
    const id = toasts.toast({ kind: "job", title: "Upload", job: "j", detail: "first" });
    toasts.toast({ kind: "job", title: "Other", job: "k" });
    toasts.sidecarProgress({ job: "j", n: 2, total: 5 });
    expect(toasts.list()[0]).toMatchObject({ progress: { done: 2, total: 5 }, detail: "first" });
    toasts.sidecarProgress({ job: "j", total: 5 });
    expect(toasts.list()[0]?.progress).toEqual({ done: 0, total: 5 });
    for (let n = 1; n <= 45; n++) toasts.sidecarProgress({ job: "j", line: `12:00:0${n % 10} [shots] image ${n}/45` });
    toasts.sidecarProgress({ job: "j", line: "12:00:00 [shots] " });
    const toast = toasts.list().find((entry) => entry.id === id);
    expect(toast?.detail).toBe("image 45/45");
    expect(toast?.progress).toEqual({ done: 45, total: 45 });
    expect(toast?.lines).toHaveLength(40);
    expect(toasts.list()[1]).toEqual({ kind: "job", title: "Other", job: "k", id: "toast-2" });
  });

  it.each([
    [{ stage: "download", received: 50, total: 200 }, { detail: "Downloading", progress: { done: 50, total: 200 } }],
    [{ stage: "verify", received: 0, total: null }, { detail: "Verifying", progress: null }],
    [{ stage: "done", received: 200, total: 200 }, { detail: "before" }],
  ] as const)("shows a tool download's %j", (event, expected) => {
    const { toasts } = store();
    toasts.toast({ kind: "job", title: "FFmpeg", job: "dl-1", detail: "before" });
    toasts.toolDownload({ job: "dl-1", tool: "ffmpeg", message: "", ...event });
    expect(toasts.list()[0]).toMatchObject(expected);
  });
});
