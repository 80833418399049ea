import { describe, expect, it } from "vitest";
import type { ToolResult } from "../../src/host/tool_result";
import { screenshot_loader, type ScreenshotHost } from "../../src/ui/hero_screenshots";
import { screenshot_sources, type RenderRow, type RenderTile, type RenderVariant, type RendersData } from "../../src/ui/screenshot_pick";

const tile = (src: string, w = 1320, h = 2868, kind = "image"): RenderTile => ({ src, w, h, kind });
const row = (store: string, size: string, tiles: RenderTile[]): RenderRow => ({ store, size, tiles });
const renders = (variants: readonly RenderVariant[]): RendersData => ({ variants });
const english = (rows: RenderRow[]) => [{ lang: "en", rows }];

describe("screenshot_sources", () => {
  it.each<[string, RendersData | null, string[]]>([
    [
      "the base variant, even when another is listed first",
      renders([
        { id: "b", langs: english([row("apple", "6.9", [tile("b/1.png")])]) },
        { id: "", langs: english([row("apple", "6.9", [tile("base/1.png")])]) },
      ]),
      ["base/1.png"],
    ],
    [
      "the first variant without a base",
      renders([
        { id: "b", langs: english([row("apple", "6.9", [tile("b/1.png")])]) },
        { id: "c", langs: english([row("apple", "6.9", [tile("c/1.png")])]) },
      ]),
      ["b/1.png"],
    ],
    [
      "a regional English before another language",
      renders([
        {
          langs: [
            { lang: "de", rows: [row("apple", "6.9", [tile("de/1.png")])] },
            { lang: "en-GB", rows: [row("apple", "6.9", [tile("gb/1.png")])] },
          ],
        },
      ]),
      ["gb/1.png"],
    ],
    [
      "the first language without English",
      renders([
        {
          langs: [
            { lang: "de", rows: [row("apple", "6.9", [tile("de/1.png")])] },
            { lang: "eng", rows: [row("apple", "6.9", [tile("eng/1.png")])] },
          ],
        },
      ]),
      ["de/1.png"],
    ],
    [
      "App Store rows first, and no tablet, feature, TV or video-only row",
      renders([
        {
          id: "",
          langs: english([
            row("play", "phone", [tile("play/1.png", 1080, 1920)]),
            row("apple", "iPad 13", [tile("ipad/1.png")]),
            row("play", "Feature graphic", [tile("feature.png", 1024, 500)]),
            row("apple", "AppleTV", [tile("tv/1.png")]),
            row("apple", "6.9", [tile("preview.mp4", 1320, 2868, "video")]),
            row("apple", "6.5", [tile("apple/1.png"), tile("apple/2.png")]),
          ]),
        },
      ]),
      ["apple/1.png", "apple/2.png"],
    ],
    [
      "portrait and square images of the first row only, at most four",
      renders([
        {
          langs: english([
            row("play", "phone", [
              tile("wide.png", 1920, 1080),
              tile("1.png", 1080, 1920),
              tile("clip.mp4", 1080, 1920, "video"),
              tile("2.png", 1080, 1080),
              tile("3.png", 1080, 1920),
              tile("4.png", 1080, 1920),
              tile("5.png", 1080, 1920),
            ]),
            row("play", "phone-2", [tile("other.png")]),
          ]),
        },
      ]),
      ["1.png", "2.png", "3.png", "4.png"],
    ],
    ["nothing rendered yet", renders([]), []],
    ["no data", null, []],
  ])("%s", (_, data, expected) => {
    expect(screenshot_sources(data, 4)).toEqual(expected);
  });
});

interface Deferred<T> {
  promise: Promise<T>;
  resolve: (value: T) => void;
  reject: (reason: unknown) => void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const ONE_ROW = renders([{ langs: english([row("apple", "6.9", [tile("1.png"), tile("2.png")])]) }]);
const ok = <D>(data: D): ToolResult<D> => ({ ok: true, outcome: "ok", exitCode: 0, data });
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

/** A host whose renders reads wait for the test; every call is logged. */
function held_host() {
  const log: string[] = [];
  const reads = new Map<string, Deferred<ToolResult<RendersData>>>();
  const host: ScreenshotHost = {
    renders: (folder) => {
      log.push(`renders ${folder}`);
      const read = deferred<ToolResult<RendersData>>();
      reads.set(folder, read);
      return read.promise;
    },
    render: async (folder, file) => {
      log.push(`render ${folder} ${file}`);
      return ok(file === "2.png" ? {} : { dataUrl: `data:${folder}/${file}` });
    },
  };
  return { host, log, reads };
}

describe("screenshot_loader", () => {
  it("runs one folder's job at a time across the page, each render in turn", async () => {
    const { host, log, reads } = held_host();
    const load = screenshot_loader(host);
    const first = load("star-run", 4);
    const second = load("tide-notes", 4);
    await flush();
    expect(log).toEqual(["renders star-run"]);
    reads.get("star-run")!.resolve(ok(ONE_ROW));
    // An answer without an image adds nothing.
    expect(await first).toEqual(["data:star-run/1.png"]);
    await flush();
    expect(log).toEqual(["renders star-run", "render star-run 1.png", "render star-run 2.png", "renders tide-notes"]);
    reads.get("tide-notes")!.resolve(ok(ONE_ROW));
    expect(await second).toEqual(["data:tide-notes/1.png"]);
  });

  it("keeps each folder's result for the page's life, failures included, and goes on after a failure", async () => {
    const { host, log, reads } = held_host();
    const load = screenshot_loader(host);
    const failing = load("star-run", 4);
    const after = load("tide-notes", 4);
    await flush();
    reads.get("star-run")!.reject({ code: -1, message: "the ferroquill sidecar stopped" });
    expect(await failing).toEqual([]);
    await flush();
    reads.get("tide-notes")!.resolve(ok(ONE_ROW));
    expect(await after).toEqual(["data:tide-notes/1.png"]);
    expect(await load("star-run", 4)).toEqual([]);
    expect(await load("tide-notes", 4)).toEqual(["data:tide-notes/1.png"]);
    expect(log.filter((line) => line.startsWith("renders"))).toEqual(["renders star-run", "renders tide-notes"]);
  });

  it("renders nothing when the renders read failed as a tool run", async () => {
    const { host, log, reads } = held_host();
    const load = screenshot_loader(host);
    const result = load("star-run", 4);
    await flush();
    reads.get("star-run")!.resolve({ ok: false, outcome: "failed", exitCode: 2, error: "no renders", data: ONE_ROW });
    expect(await result).toEqual([]);
    expect(log).toEqual(["renders star-run"]);
  });
});
