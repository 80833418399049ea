// @vitest-environment happy-dom
import { h, render, type ComponentChildren } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DataContext, ReadRegistryContext, type ReadServices } from "../../src/data/data_context";
import { useCachedValue, useRead, useReadState, useReadsBusy, type ReadOptions, type ReadView } from "../../src/data/read_hooks";
import { ReadEvents } from "../../src/data/read_events";
import { app_tag, read_key } from "../../src/data/read_key";
import { ReadRegistry } from "../../src/data/read_registry";
import { ReadScheduler } from "../../src/data/read_scheduler";
import { useWrite, type WriteHook } from "../../src/data/write_hook";
import { as_is, list, text } from "../../src/lib/answer_shape";
import { hostApi } from "../../src/host/host_api";
import type { PageHost } from "../../src/host/page_host";
import { DEFAULT_SETTINGS } from "../../src/host/settings_defaults";
import type { ToolResult } from "../../src/host/tool_result";
import { fake_clock } from "../support/fake_clock";

interface Call {
  name: string;
  args: Record<string, unknown>;
  answer: (value: unknown) => void;
  refuse: (failure: unknown) => void;
}

const HOUR = 3_600_000;
let calls: Call[];
/** Saved answers by method: the stored result and its age in ms. */
let saved: Map<string, { value: ToolResult; age: number }>;
/** Methods whose cache look-ups wait for the test to answer them. */
let held: Set<string>;
let mount: HTMLElement;
let cache_lookups = 0;

beforeEach(() => {
  calls = [];
  saved = new Map();
  held = new Set();
  const host: PageHost = {
    label: "main",
    invoke: (name, args = {}) => {
      if (name === "cache_get") cache_lookups += 1;
      if (name === "cache_get" && !held.has(String(args.method))) {
        const entry = saved.get(String(args.method));
        return Promise.resolve(entry && { value: entry.value, at: new Date(Date.now() - entry.age).toISOString() });
      }
      return new Promise((answer, refuse) => calls.push({ name, args, answer, refuse }));
    },
    listen: () => Promise.reject(new Error("unused")),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
  mount = document.createElement("div");
  document.body.append(mount);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

/** The data layer as the data provider sets it up, reading every tool method on the local lane. */
function data_layer(autoRead = true) {
  const clock = fake_clock({ start: Date.now() });
  const scheduler = new ReadScheduler({ clock });
  const events = new ReadEvents();
  const registry = new ReadRegistry(scheduler, { clock, onEvent: (key, event) => events.emit(key, event) });
  const toasts: { id: string; kind: string; title: string }[] = [];
  const services: ReadServices = {
    settings: { ...DEFAULT_SETTINGS, refresh: { ...DEFAULT_SETTINGS.refresh, autoRead } },
    registry,
    schedule: (target, method, args, priority, force) =>
      registry.read(
        {
          key: read_key(target, method, args),
          lanes: ["local"],
          accounts: [],
          priority,
          tags: ["all", app_tag(target)],
          run: () => hostApi.call(method, target, { args }, `${method}-job`),
        },
        { force },
      ),
    onRead: (key, listener) => events.on(key, listener),
    invalidate: () => {},
    toast: (record) => (toasts.push({ id: record.id ?? "", kind: record.kind, title: record.title }), record.id ?? ""),
    updateToast: (id, changes) => {
      const toast = toasts.find((entry) => entry.id === id);
      if (toast !== undefined) Object.assign(toast, changes);
    },
  };
  return { clock, registry, events, services, toasts };
}

function show(layer: ReturnType<typeof data_layer>, ...children: ComponentChildren[]) {
  act(() =>
    render(
      h(DataContext.Provider, { value: layer.services }, h(ReadRegistryContext.Provider, { value: layer.registry }, ...children)),
      mount,
    ),
  );
}

const views = new Map<string, ReadView<unknown>>();

function Reader(props: { name: string; target: string; method: string; options?: ReadOptions }) {
  views.set(props.name, useRead(props.target, props.method, props.options));
  return null;
}

const reader = (name: string, method = "apple.status", options: ReadOptions = { network: true }, target = "f1") =>
  h(Reader, { name, target, method, options });

/** Lets the host's answers, the registry and the hooks' effects run to rest. */
async function flush() {
  for (let turn = 0; turn < 4; turn++) await act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
}

function sidecar_calls(): Call[] {
  return calls.filter((call) => call.name === "sidecar_call");
}

async function answer_read(index: number, result: unknown) {
  sidecar_calls()[index]?.answer(result);
  await flush();
}

const view = (name: string) => views.get(name)!;

describe("useRead", () => {
  it("shows the saved answer at once, then the tool's answer when the saved one is out of date", async () => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: { version: "1.1" }, command: "ferroquill apple status" }, age: HOUR });
    show(data_layer(), reader("a"));
    await flush();
    expect(view("a")).toMatchObject({ data: { version: "1.1" }, fromCache: true, stale: true, loading: true, command: "ferroquill apple status" });
    expect(sidecar_calls().map((call) => call.args)).toStrictEqual([
      { method: "apple.status", projectId: "f1", params: { args: {} }, job: "apple.status-job" },
    ]);

    await answer_read(0, { ok: true, exitCode: 0, data: { version: "1.2" }, command: "ferroquill apple status --live" });
    expect(view("a")).toMatchObject({ data: { version: "1.2" }, fromCache: false, stale: false, loading: false, error: null, justNow: true });
    expect(Date.parse(view("a").at ?? "")).toBeGreaterThan(Date.now() - HOUR / 2);
  });

  it("ends as unusable when an answer holds no data of its shape, saved or new, and not before", async () => {
    const shaped = { network: true, shape: list(text) };
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: 7 }, age: HOUR });
    show(data_layer(), reader("a", "apple.status", shaped));
    await flush();
    expect(view("a")).toMatchObject({ data: null, unusable: true, loading: true });
    await answer_read(0, { ok: true, exitCode: 0, data: { tracks: [] } });
    expect(view("a")).toMatchObject({ data: null, unusable: true, loading: false });
    void view("a").refresh(true);
    await flush();
    await answer_read(1, { ok: true, exitCode: 0, data: ["1.2"] });
    expect(view("a")).toMatchObject({ data: ["1.2"], unusable: false });

    saved.delete("apple.status");
    show(data_layer(), reader("b", "apple.status", shaped, "f2"));
    await flush();
    expect(view("b")).toMatchObject({ data: null, unusable: false, loading: true });
  });

  it("reads nothing while the saved answer is fresh", async () => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: { version: "1.1" } }, age: 60_000 });
    show(data_layer(), reader("a"));
    await flush();
    expect(view("a")).toMatchObject({ data: { version: "1.1" }, fromCache: true, stale: false, loading: false });
    expect(sidecar_calls()).toHaveLength(0);
  });

  it("shares one tool call among components of one key, also one mounted within 20 s", async () => {
    const layer = data_layer();
    show(layer, reader("a"), reader("b"));
    await flush();
    await answer_read(0, { ok: true, exitCode: 0, data: "live" });
    show(layer, reader("a"), reader("b"), reader("c"));
    await flush();
    expect(sidecar_calls()).toHaveLength(1);
    expect(["a", "b", "c"].map((name) => view(name).data)).toStrictEqual(["live", "live", "live"]);
  });

  it("shows its own last answer of the key again on a later visit, and keeps what it read of it while the answer stays the same", async () => {
    const layer = data_layer();
    const shaped = { shape: list(text) };
    show(layer, reader("a", "project.listings", shaped));
    await flush();
    await answer_read(0, { ok: true, exitCode: 0, data: ["de", "en"] });
    const first = view("a").data;
    show(layer);
    // Past the moment a read is shared: the answer shown at once is the page's own, not one looked
    // up in the host's saved copies; the folder is read again all the same.
    await layer.clock.advance(60_000);
    const looked_up = cache_lookups;
    show(layer, reader("b", "project.listings", shaped));
    await flush();
    expect(view("b")).toMatchObject({ data: ["de", "en"], loading: true });
    expect(view("b").data).toBe(first);
    expect(cache_lookups).toBe(looked_up);
    await answer_read(1, { ok: true, exitCode: 0, data: ["de", "en"] });
    expect(view("b")).toMatchObject({ data: ["de", "en"], loading: false, fromCache: false });
    expect(view("b").data).toBe(first);
    void view("b").refresh(true);
    await flush();
    await answer_read(2, { ok: true, exitCode: 0, data: ["de", "fr"] });
    expect(view("b").data).toStrictEqual(["de", "fr"]);
  });

  it("reads a new answer too big for one slice in slices, one task each, loading and not unusable until the last", async () => {
    const layer = data_layer();
    let now = 0;
    // Each look at the clock is 1 ms later: a slice sees a few dozen looks, a list looks once per 32 elements.
    vi.spyOn(performance, "now").mockImplementation(() => (now += 1));
    let read_in_this_task = 0;
    let most_in_one_task = 0;
    const element = (value: unknown) => {
      read_in_this_task += 1;
      most_in_one_task = Math.max(most_in_one_task, read_in_this_task);
      return text(value);
    };
    const tasks = setInterval(() => (read_in_this_task = 0), 0);
    try {
      show(layer, reader("a", "project.listings", { shape: list(element) }));
      await flush();
      const answer = Array.from({ length: 5_000 }, (_, n) => `locale ${n}`);
      sidecar_calls()[0]?.answer({ ok: true, exitCode: 0, data: answer });
      await act(() => Promise.resolve());
      expect(view("a")).toMatchObject({ data: null, loading: true, unusable: false });
      await vi.waitFor(async () => {
        await flush();
        expect(view("a").data).toStrictEqual(answer);
      });
      expect(view("a")).toMatchObject({ loading: false, unusable: false });
      expect(most_in_one_task).toBeLessThan(1_500);
    } finally {
      clearInterval(tasks);
      vi.restoreAllMocks();
    }
  });

  it("with automatic reading off shows the saved answer and reads only when asked", async () => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: "saved" }, age: HOUR });
    show(data_layer(false), reader("a"));
    await flush();
    expect(view("a")).toMatchObject({ data: "saved", stale: true, loading: false });
    expect(sidecar_calls()).toHaveLength(0);

    void view("a").refresh(true);
    await flush();
    expect(sidecar_calls()).toHaveLength(1);
  });

  it("keeps the data when a read fails and shows the failure's short line", async () => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: "saved" }, age: HOUR });
    show(data_layer(), reader("a"));
    await flush();
    await answer_read(0, { ok: false, exitCode: 2, output: "12:00:01 [apple] first\n12:00:02 [apple] ECONNRESET while reading", command: "ferroquill apple status" });
    expect(view("a")).toMatchObject({ data: "saved", fromCache: true, error: "ECONNRESET while reading", loading: false });
  });

  it.each<[string, unknown, string | null]>([
    ["a cancelled read shows no error", { code: -32000, message: "Request cancelled" }, null],
    ["a failed call shows its text", { code: -1, message: "sidecar stopped" }, "sidecar stopped"],
  ])("%s", async (_case, failure, error) => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: "saved" }, age: HOUR });
    show(data_layer(), reader("a"));
    await flush();
    sidecar_calls()[0]?.refuse(failure);
    await flush();
    expect(view("a")).toMatchObject({ data: "saved", error, loading: false });
  });

  it("counts findings of a check as data, and the same exit code of a status read as a failure", async () => {
    show(data_layer(), reader("check", "validate"), reader("status"));
    await flush();
    const findings = { exitCode: 1, data: { problems: ["no icon"] }, error: "1 problem" };
    for (const index of [0, 1]) sidecar_calls()[index]?.answer(findings);
    await flush();
    expect(view("check")).toMatchObject({ data: { problems: ["no icon"] }, error: null });
    expect(view("status")).toMatchObject({ data: null, error: "1 problem" });
  });

  it("reads again when the key is made out of date", async () => {
    const layer = data_layer();
    show(layer, reader("a"));
    await flush();
    await answer_read(0, { ok: true, exitCode: 0, data: "before" });

    const key = read_key("f1", "apple.status", {});
    layer.registry.invalidate((candidate) => candidate === key);
    act(() => layer.events.emit(key, { kind: "invalidate" }));
    expect(view("a")).toMatchObject({ data: "before", stale: true });
    await flush();
    await answer_read(1, { ok: true, exitCode: 0, data: "after" });
    expect(view("a")).toMatchObject({ data: "after", stale: false });
  });

  it("keeps a read that finished while the saved answer was looked up", async () => {
    held.add("apple.status");
    const layer = data_layer();
    show(layer, reader("a", "apple.status", { network: false }));
    await flush();
    act(() => layer.events.emit(read_key("f1", "apple.status", {}), { kind: "done", result: { exitCode: 0, data: "live" } }));
    calls.find((call) => call.name === "cache_get")?.answer({ value: { ok: true, exitCode: 0, data: "saved" }, at: new Date().toISOString() });
    await flush();
    expect(view("a")).toMatchObject({ data: "live", fromCache: false });
  });

  it("holds nothing and reads nothing when skipped", async () => {
    saved.set("apple.status", { value: { ok: true, exitCode: 0, data: "saved" }, age: HOUR });
    show(data_layer(), reader("a", "apple.status", { network: true, skip: true }));
    await flush();
    expect(view("a")).toMatchObject({ data: null, loading: false });
    expect(calls).toHaveLength(0);
  });

  it("fails outside the data provider", () => {
    expect(() => render(reader("a"), mount)).toThrow("useData outside DataProvider");
  });
});

describe("useReadState", () => {
  function Busy() {
    const state = useReadState({ tags: ["all"] });
    return h("span", null, state.busy ? "busy" : "idle");
  }

  it("follows the reads of its selector", async () => {
    const layer = data_layer();
    show(layer, h(Busy, null), reader("a"));
    await flush();
    expect(mount.textContent).toBe("busy");
    await answer_read(0, { ok: true, exitCode: 0, data: 1 });
    expect(mount.textContent).toBe("idle");
  });

  it("fails without the registry of the data provider", () => {
    expect(() => render(h(Busy, null), mount)).toThrow("useReadState outside DataProvider");
  });

  it("draws a component again when its own reads change, not at each step of the others", async () => {
    const layer = data_layer();
    const draws = { reader: 0, busy: 0 };
    function CountedReader() {
      draws.reader += 1;
      useRead("f1", "apple.status", { network: true });
      return null;
    }
    function CountedBusy() {
      draws.busy += 1;
      return h("span", null, useReadsBusy({ tags: ["all"] }) ? "busy" : "idle");
    }
    show(layer, h(CountedReader, null), h(CountedBusy, null));
    await flush();
    await answer_read(0, { ok: true, exitCode: 0, data: 1 });
    const settled = { ...draws };

    // Another app's reads start and end one after another: the reads stay busy all along.
    const others = ["play.status", "reviews.list", "listing.live"].map((method) =>
      layer.services.schedule("f2", method, {}, 0, true).catch(() => {}),
    );
    await flush();
    expect(mount.textContent).toBe("busy");
    for (let index = 1; index <= 3; index++) await answer_read(index, { ok: true, exitCode: 0, data: index });
    await Promise.all(others);
    await flush();

    expect(draws.reader).toBe(settled.reader);
    expect(mount.textContent).toBe("idle");
    // Busy once when the first began, idle once when the last ended.
    expect(draws.busy).toBe(settled.busy + 2);
  });
});

describe("useCachedValue", () => {
  let value: unknown;
  function Cached() {
    value = useCachedValue("f1", "reviews.list", as_is, { days: 30 });
    return null;
  }

  it("gives the saved data of a successful read, then the data of every later one", async () => {
    saved.set("reviews.list", { value: { ok: true, exitCode: 0, data: ["saved review"] }, age: HOUR });
    const layer = data_layer();
    show(layer, h(Cached, null));
    await flush();
    expect(value).toStrictEqual(["saved review"]);
    expect(calls).toHaveLength(0);

    act(() => layer.events.emit(read_key("f1", "reviews.list", { days: 30 }), { kind: "done", result: { ok: false, error: "401" } }));
    expect(value).toStrictEqual(["saved review"]);
    act(() => layer.events.emit(read_key("f1", "reviews.list", { days: 30 }), { kind: "done", result: { ok: true, exitCode: 0, data: ["new"] } }));
    expect(value).toStrictEqual(["new"]);
  });

  it("reads the saved data and every later one through its shape", async () => {
    saved.set("reviews.list", { value: { ok: true, exitCode: 0, data: { 0: "a list as an object" } }, age: HOUR });
    let shaped: unknown;
    function Shaped() {
      shaped = useCachedValue("f1", "reviews.list", list(text), { days: 30 });
      return null;
    }
    const layer = data_layer();
    show(layer, h(Shaped, null));
    await flush();
    expect(shaped).toBeNull();
    act(() => layer.events.emit(read_key("f1", "reviews.list", { days: 30 }), { kind: "done", result: { ok: true, exitCode: 0, data: ["new", 3] } }));
    expect(shaped).toStrictEqual(["new"]);
  });

  it("takes the page's own answer of a key it read, without the host's saved copy, and reads it through its shape once", async () => {
    saved.set("project.listings", { value: { ok: true, exitCode: 0, data: ["saved"] }, age: HOUR });
    let shape_runs = 0;
    const counted = (value: unknown) => {
      shape_runs += 1;
      return list(text)(value);
    };
    let step: unknown;
    function Step() {
      step = useCachedValue("f1", "project.listings", counted);
      return null;
    }
    const layer = data_layer();
    show(layer, reader("tab", "project.listings", { shape: counted }));
    await flush();
    await answer_read(0, { ok: true, exitCode: 0, data: ["de", "en"] });
    const looked_up = cache_lookups;
    const shaped_before = shape_runs;
    for (const visit of [1, 2]) {
      await layer.clock.advance(60_000 * visit);
      show(layer, h(Step, null));
      await flush();
      expect(step).toBe(view("tab").data);
      show(layer, reader("tab", "project.listings", { shape: counted }));
    }
    expect(cache_lookups).toBe(looked_up);
    expect(shape_runs).toBe(shaped_before);
  });

  it("ignores a saved answer of a failed read", async () => {
    saved.set("reviews.list", { value: { ok: false, data: ["half"], exitCode: 2 }, age: HOUR });
    show(data_layer(), h(Cached, null));
    await flush();
    expect(value).toBeNull();
  });

  it("looks nothing up without a target", async () => {
    held.add("reviews.list");
    function Idle() {
      value = useCachedValue(null, "reviews.list", as_is, { days: 30 });
      return null;
    }
    show(data_layer(), h(Idle, null));
    await flush();
    expect(calls).toHaveLength(0);
    expect(value).toBeNull();
  });
});

describe("useWrite", () => {
  let hook: WriteHook;
  function Writer(props: { project: string | null }) {
    hook = useWrite(props.project);
    return null;
  }
  const action = { method: "apple.encryption", args: { uses: false }, title: "Push", done: "Pushed", preview: false };

  it("marks the running write busy until its toast is final", async () => {
    const layer = data_layer();
    show(layer, h(Writer, { project: "f1" }));
    let running!: Promise<unknown>;
    act(() => void (running = hook.run(action)));
    expect(hook.busy).toBe('apple.encryption:{"uses":false}');
    expect([hook.isBusy("apple.encryption", { uses: false }), hook.isBusy("apple.encryption", { uses: true })]).toStrictEqual([true, false]);

    calls.find((call) => call.name === "write_with_confirm")?.answer({ confirmed: false, stage: "dialog", dryRun: {} });
    await act(async () => void (await running));
    expect(hook.busy).toBeNull();
    expect(layer.toasts.map((toast) => toast.kind)).toStrictEqual(["info"]);
  });

  it("keeps its identity while the data provider changes and no write starts or ends", async () => {
    const layer = data_layer();
    show(layer, h(Writer, { project: "f1" }));
    const before = hook;
    show({ ...layer, services: { ...layer.services } }, h(Writer, { project: "f1" }));
    expect(hook).toBe(before);
  });

  it("does nothing without an app folder", async () => {
    show(data_layer(), h(Writer, { project: null }));
    expect(await hook.run(action)).toBeNull();
    expect(calls).toHaveLength(0);
  });
});
