// The rules of the dependencies screen: what a tool row says and offers, the figures, the
// progress of a running download, and the report of the command-line tool taken apart.
import { describe, expect, it } from "vitest";
import type { ToolInfo } from "../../../src/host/host_records";
import type { ToolDownloadProgress } from "../../../src/host/host_events";
import { apply_download_event, download_progress, start_run, type RunningDownloads } from "../../../src/screens/tools/download_runs";
import { download_end_toast, type DownloadEnd } from "../../../src/screens/tools/download_toasts";
import { read_local_tools, type LocalTool } from "../../../src/screens/tools/local_tools";
import { row_action, tool_figures, tool_state } from "../../../src/screens/tools/tool_rows";
import { tools_of_result } from "../../../src/screens/tools/tools_read";
import { page_text } from "../../../src/texts/page_text";

function tool(id: string, changes: Partial<LocalTool> = {}): LocalTool {
  return {
    id,
    name: id,
    found: true,
    status: "ok",
    required: null,
    version: "1.0",
    source: "path",
    usedFor: "",
    path: `/usr/bin/${id}`,
    install: { kind: id === "git" ? "link" : "download", url: `https://example.org/${id}` },
    ...changes,
  };
}

function info(name: ToolInfo["tool"], changes: Partial<ToolInfo> = {}): ToolInfo {
  return {
    tool: name,
    available: true,
    version: "9.0.2",
    size: 80_000_000,
    license: "GPL",
    licenseUrl: "https://example.org/license",
    source: "https://example.org/builds",
    installed: false,
    folder: "tools/bin",
    ...changes,
  };
}

describe("the state pill of a tool", () => {
  it.each<[string, Partial<LocalTool>, string, string]>([
    ["found and too old", { status: "outdated", required: "5.1" }, "Too old (needs 5.1)", "warn"],
    ["too old but not found counts as missing", { found: false, status: "outdated", required: "5.1" }, "Missing", "warn"],
    ["the program's own copy", { source: "app" }, "App copy", "info"],
    ["too old wins over the program's copy", { source: "app", status: "outdated", required: "5.1" }, "Too old (needs 5.1)", "warn"],
    ["found elsewhere", {}, "Installed", "ok"],
    ["not found", { found: false }, "Missing", "warn"],
  ])("%s", (_case, changes, text, tone) => {
    const state = tool_state(tool("ffmpeg", changes));
    expect(page_text(state.key, { version: state.version ?? "" })).toBe(text);
    expect(state.tone).toBe(tone);
  });
});

describe("the action of a tool row", () => {
  const ffmpeg_run: RunningDownloads = start_run({}, "ffmpeg", "dl-ffmpeg-1");
  it.each<[string, LocalTool, ToolInfo[], RunningDownloads, string]>([
    ["a running download of its program tool shows progress", tool("ffmpeg"), [info("ffmpeg", { installed: true })], ffmpeg_run, "progress"],
    ["ffprobe follows FFmpeg's download", tool("ffprobe"), [info("ffmpeg")], ffmpeg_run, "progress"],
    ["another tool's download leaves the row alone", tool("chrome", { found: false }), [info("chrome")], ffmpeg_run, "download"],
    ["installed by the program: remove", tool("ffmpeg", { source: "app" }), [info("ffmpeg", { installed: true })], {}, "remove"],
    ["available: download", tool("ffmpeg", { status: "outdated" }), [info("ffmpeg")], {}, "download"],
    ["not offered here", tool("ffmpeg"), [info("ffmpeg", { available: false })], {}, "unavailable"],
    ["ffprobe never downloads", tool("ffprobe", { found: false }), [info("ffmpeg")], {}, "none"],
    ["ffprobe never removes", tool("ffprobe", { source: "app" }), [info("ffmpeg", { installed: true })], {}, "none"],
    ["no download entry yet", tool("chrome", { found: false }), [], {}, "none"],
    ["a missing tool with a link", tool("git", { found: false }), [], {}, "getIt"],
    ["a found tool with a link needs nothing", tool("git"), [], {}, "none"],
    ["a tool without install data needs nothing", tool("adb", { found: false, install: null }), [], {}, "none"],
  ])("%s", (_case, row, infos, runs, kind) => {
    expect(row_action(row, infos, runs).kind).toBe(kind);
  });

  it("names the program tool and the link it acts on", () => {
    expect(row_action(tool("ffprobe"), [], start_run({}, "ffmpeg", "j"))).toEqual({ kind: "progress", tool: "ffmpeg" });
    expect(row_action(tool("git", { found: false }), [], {})).toEqual({ kind: "getIt", url: "https://example.org/git" });
  });
});

describe("the figures above the tools", () => {
  it("counts found tools, those needing attention and the program's downloads", () => {
    const tools = [
      tool("ffmpeg", { status: "outdated", required: "5.1" }),
      tool("chrome", { found: false }),
      tool("git"),
      tool("adb", { source: "app" }),
    ];
    expect(tool_figures(tools, [info("ffmpeg", { installed: true }), info("chrome")])).toEqual({ found: 3, total: 4, needs: 2, inApp: 1 });
  });
});

describe("a running download", () => {
  const event = (changes: Partial<ToolDownloadProgress>): ToolDownloadProgress => ({
    job: "dl-chrome-1",
    tool: "chrome",
    stage: "download",
    received: 0,
    total: null,
    message: "",
    ...changes,
  });
  const runs = start_run(start_run({}, "ffmpeg", "dl-ffmpeg-1"), "chrome", "dl-chrome-1");

  it("takes the events of its own job only", () => {
    const next = apply_download_event(runs, event({ received: 5_000_000, total: 20_000_000 }));
    expect(next.chrome).toEqual({ job: "dl-chrome-1", stage: "download", received: 5_000_000, total: 20_000_000 });
    expect(next.ffmpeg).toBe(runs.ffmpeg);
    expect(apply_download_event(runs, event({ job: "dl-other-9" }))).toBe(runs);
  });

  it.each(["done", "error", "cancelled"] as const)("keeps its last stage when the job reports %s", (stage) => {
    expect(apply_download_event(runs, event({ stage }))).toBe(runs);
  });

  it.each<[string, Partial<ToolDownloadProgress>, { share: number | null; determinate: boolean; stage: string; sizes: string | null }]>([
    ["just started", { stage: "resolve" }, { share: null, determinate: false, stage: "Finding the download", sizes: null }],
    ["no total: indeterminate, no sizes", { received: 3_000_000 }, { share: null, determinate: false, stage: "Downloading", sizes: null }],
    ["a zero total counts as unknown", { received: 3_000_000, total: 0 }, { share: null, determinate: false, stage: "Downloading", sizes: null }],
    ["a quarter", { received: 5_000_000, total: 20_000_000 }, { share: 0.25, determinate: true, stage: "Downloading", sizes: "5.0 MB / 20 MB" }],
    ["nothing yet of a known total", { received: 0, total: 20_000_000 }, { share: 0, determinate: true, stage: "Downloading", sizes: "0 KB / 20 MB" }],
    ["more than announced stays full", { stage: "verify", received: 30_000_000, total: 20_000_000 }, { share: 1, determinate: true, stage: "Verifying", sizes: "30 MB / 20 MB" }],
    ["unpacking after the whole archive", { stage: "unpack", received: 20_000_000, total: 20_000_000 }, { share: 1, determinate: true, stage: "Unpacking", sizes: "20 MB / 20 MB" }],
  ])("%s", (_case, changes, expected) => {
    const run = apply_download_event(runs, event(changes)).chrome;
    if (!run) throw new Error("the run is gone");
    const progress = download_progress(run);
    expect({ ...progress, stage: page_text(progress.stage) }).toEqual(expected);
  });
});

describe("the end of a download", () => {
  it.each<[string, DownloadEnd, { kind: string; title: string; detail: string }]>([
    ["installed", { ok: true, answer: "ffmpeg version 9.0.2" }, { kind: "ok", title: "Chrome for Testing installed", detail: "ffmpeg version 9.0.2" }],
    ["cancelled", { ok: false, failure: "cancelled" }, { kind: "info", title: "Cancelled", detail: "The partial download was deleted." }],
    ["failed", { ok: false, failure: "checksum mismatch for /a.zip (deleted)" }, { kind: "bad", title: "Download failed", detail: "checksum mismatch for /a.zip (deleted)" }],
    ["a failure that only mentions cancelling", { ok: false, failure: "download cancelled by the server" }, { kind: "bad", title: "Download failed", detail: "download cancelled by the server" }],
  ])("%s", (_case, end, expected) => {
    expect(download_end_toast("chrome", end)).toMatchObject({ ...expected, progress: null });
  });
});

describe("the command-line tool's report", () => {
  it("keeps usable tools with the members the screen reads and drops the rest", () => {
    const report = read_local_tools({
      tools: [
        { id: "ffmpeg", name: "ffmpeg", found: true, status: "outdated", required: "5.1", version: "4.4.2", source: "path", usedFor: "Previews", path: "/usr/bin/ffmpeg", install: { kind: "download", url: "https://ffmpeg.org" } },
        { id: "adb", found: "yes", version: 35, install: { kind: "pip", url: "x" } },
        { name: "no id" },
        "git",
        null,
      ],
      androidSdk: { path: "", source: "", checked: ["$ANDROID_HOME", 7] },
    });
    expect(report?.tools.map((entry) => entry.id)).toEqual(["ffmpeg", "adb"]);
    expect(report?.tools[1]).toMatchObject({ name: "adb", found: false, version: null, install: null, path: "" });
    expect(report?.androidSdk).toEqual({ path: "", source: "", checked: ["$ANDROID_HOME"] });
  });

  it.each<[string, unknown, "none" | "no sdk"]>([
    ["no tool list", { ok: true }, "none"],
    ["not an object", null, "none"],
    ["a list without the SDK", { tools: [] }, "no sdk"],
  ])("%s", (_case, result, expected) => {
    const report = read_local_tools(result);
    if (expected === "none") expect(report).toBeNull();
    else expect(report).toEqual({ tools: [], androidSdk: null });
  });

  it("fails with the tool's own reason when the run failed or reported nothing", () => {
    expect(() => tools_of_result({ ok: false, error: "tools folder unreadable", tools: [] } as never)).toThrow("tools folder unreadable");
    expect(() => tools_of_result({ ok: true, exitCode: 2, output: "12:00:00 [local] PATH is empty\n" })).toThrow("PATH is empty");
  });
});
