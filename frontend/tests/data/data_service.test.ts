import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DataService } from "../../src/data/data_service";
import type { DataState } from "../../src/data/data_state";
import { request_page_start } from "../../src/data/start_request";
import { MAX_CHANGE_NOTIFICATIONS } from "../../src/data/portfolio_read";
import { account_import_key, LIVE_PORTFOLIO_KEY, PORTFOLIO_CHECK_KEY, read_key } from "../../src/data/read_key";
import { build_crash_report, set_crash_context } from "../../src/lib/crash/crash_report";
import { held, install_answering_host, memory_storage, start_answer_of, type AnsweringHost, type Handler } from "../support/answering_host";
import { APPLE, DEFAULT_ACCOUNTS, PLAY } from "../support/app_list_inputs";
import { live_entry, settings_with, startup_answers, workspace_folders } from "../support/data_workspace";
import { fake_clock, type FakeClock } from "../support/fake_clock";
import { ios, play } from "../support/release_entries";

const QUIET = settings_with({ autoRead: false, everyMinutes: 0 });

let clock: FakeClock;
let host: AnsweringHost;
let service: DataService;

function start(folders = workspace_folders(1), settings = QUIET, storage = memory_storage()): DataService {
  host = install_answering_host(startup_answers(folders, settings));
  service = new DataService({ clock, storage });
  service.start();
  return service;
}

beforeEach(() => {
  clock = fake_clock({ start: Date.parse("2026-12-14T10:00:00Z"), random: 0.5 });
});

afterEach(() => {
  service?.stop();
  set_crash_context(null, null);
});

const portfolio_calls = () => host.calls.filter(({ name }) => name === "portfolio_status").map(({ args }) => args);
const sidecar_methods = () => host.calls.filter(({ name }) => name === "sidecar_call").map(({ args }) => `${args["projectId"]} ${args["method"]}`);

describe("start-up", () => {
  it("asks the host for its start-up answer, then the tool's status; then checks the folders", async () => {
    start();
    await clock.settle();
    expect(host.names()[0]).toBe("page_start");
    expect(host.names()).toEqual(expect.arrayContaining(["sidecar_status", "portfolio_status"]));
    expect(host.names()).not.toContain("projects_list");
    expect(portfolio_calls()).toEqual([{ live: false, stores: [], job: expect.stringMatching(/^portfolio-/) }]);
    expect(service.store.state()).toMatchObject({ ready: true, sidecar: { running: true }, sidecarError: null });
    expect(build_crash_report("here", new Error("x")).detail).toContain("ferroquill desktop 0.8.77 · here");
  });

  it.each<[string, Handler]>([
    ["fails", () => {
      throw { code: -1, message: "Command page_start not found" };
    }],
    ["answers no record", () => null],
  ])("asks in order, one by one, when the start-up answer %s: who it is, the lists, the tool, the saved live read", async (_case, page_start) => {
    host = install_answering_host({ ...startup_answers(workspace_folders(1), QUIET), page_start });
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    expect(host.names().slice(0, 8)).toEqual([
      "page_start",
      "app_info",
      "projects_list",
      "accounts_list",
      "workspace_get",
      "store_apps_cached",
      "sidecar_status",
      "cache_get",
    ]);
    expect(host.calls[7]?.args).toEqual({ method: "portfolio.status", projectId: "*", args: { live: true } });
    expect(service.store.state()).toMatchObject({ ready: true, projects: [{ id: "f0" }], sidecar: { running: true } });
    expect(build_crash_report("here", new Error("x")).detail).toContain("ferroquill desktop 0.8.77 · here");
  });

  it("turns ready even when every list fails, keeps the tool's failure text and reads no portfolio without folders", async () => {
    host = install_answering_host({
      sidecar_status: () => {
        throw { code: -1, message: "the tool is missing" };
      },
    });
    for (const name of ["projects_list", "accounts_list", "workspace_get", "store_apps_cached"]) {
      host.on(name, () => {
        throw "no state";
      });
    }
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    expect(service.store.state()).toMatchObject({ ready: true, projects: [], sidecar: null, sidecarError: "the tool is missing" });
    expect(portfolio_calls()).toEqual([]);
  });

  it("checks the folders once the first one arrives", async () => {
    start([]);
    await clock.settle();
    expect(portfolio_calls()).toEqual([]);
    host.on("projects_list", () => workspace_folders(1));
    await service.lists.reload();
    expect(portfolio_calls()).toHaveLength(1);
  });

  it("asks for the folders' icons in a task after the one that brought the folders, each new folder's once", async () => {
    const icon_asks = () =>
      host.calls.filter(({ name, args }) => name === "cache_get" && args["method"] === "project.icon").map(({ args }) => args["projectId"]);
    start(workspace_folders(2));
    await clock.settle();
    expect(icon_asks()).toEqual([]);
    await clock.advance(0);
    expect(icon_asks()).toEqual(["f0", "f1"]);
    // Two changes of the list before the frame: one round of asks, for the folder that is new.
    host.on("projects_list", () => workspace_folders(3));
    await service.lists.reload();
    await service.lists.reload();
    expect(icon_asks()).toEqual(["f0", "f1"]);
    await clock.advance(0);
    expect(icon_asks()).toEqual(["f0", "f1", "f2"]);
  });

  it("shows the saved live read at once", async () => {
    const [first] = workspace_folders(1);
    host = install_answering_host(startup_answers([first!], QUIET));
    host.on("cache_get", (args) =>
      args["method"] === "portfolio.status" ? { value: { apps: [live_entry(first!, [ios("1.0", "live")])], at: "2026-12-14T09:00:00Z" }, at: "2026-12-14T09:00:00Z" } : null,
    );
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    const app = service.store.state().apps[0]!;
    expect(service.store.state().live?.at).toBe("2026-12-14T09:00:00Z");
    expect(service.store.lookup().liveFor(app)?.release?.all).toEqual([ios("1.0", "live")]);
  });

  it.each([
    ["on", true, 1],
    ["off", false, 0],
  ])("reads everything once at start with automatic reading %s", async (_case, autoRead, live_reads) => {
    start(workspace_folders(2), settings_with({ autoRead, everyMinutes: 0 }));
    await clock.advance(1000);
    await service.lists.reload();
    await clock.advance(1000);
    expect(portfolio_calls().filter((args) => args["live"] === true)).toHaveLength(live_reads);
  });
});

describe("the start-up answer", () => {
  const SAVED_LIVE = { value: { apps: [], at: "2026-12-14T09:00:00Z" }, at: "2026-12-14T09:00:00Z" };
  const STORE_APPS = [{ account: APPLE, entry: { value: { apps: [] }, at: "2026-12-14T08:00:00Z" } }];
  const answers = (): Record<string, Handler> => ({
    ...startup_answers(workspace_folders(1), QUIET),
    store_apps_cached: () => STORE_APPS,
    cache_get: (args) => (args["method"] === "portfolio.status" ? SAVED_LIVE : null),
  });
  const saved_live_read = ({ name, args }: { name: string; args: Record<string, unknown> }) => name === "cache_get" && args["projectId"] === "*";
  const singles = () =>
    host.calls
      .filter((call) => ["app_info", "projects_list", "accounts_list", "workspace_get", "store_apps_cached"].includes(call.name) || saved_live_read(call))
      .map(({ name }) => name);
  const asked = (command: string) => (command === "cache_get" ? host.calls.filter(saved_live_read) : host.calls.filter(({ name }) => name === command));

  it("comes in as one patch: the first change the page is told of holds all of it", async () => {
    host = install_answering_host({ ...answers(), sidecar_status: () => held().promise, portfolio_status: () => held().promise });
    service = new DataService({ clock, storage: memory_storage() });
    const seen: DataState[] = [];
    service.store.subscribe(() => seen.push(service.store.state()));
    service.start();
    await clock.settle();
    expect(seen[0]).toMatchObject({
      ready: true,
      info: { version: "0.8.77" },
      projects: [{ id: "f0" }],
      accounts: [{ id: APPLE }, { id: PLAY }],
      settings: { refresh: { autoRead: false, everyMinutes: 0 } },
      storeApps: { [APPLE]: STORE_APPS[0]!.entry },
      live: { at: "2026-12-14T09:00:00Z" },
      sidecar: null,
    });
    expect(seen[0]!.apps).toHaveLength(1);
    expect(singles()).toEqual([]);
    expect(host.names().filter((name) => name === "page_start")).toHaveLength(1);
  });

  it.each<[string, string, (state: DataState) => unknown, unknown, unknown]>([
    ["info", "app_info", (state) => state.info?.version ?? null, "0.8.77", null],
    ["projects", "projects_list", (state) => state.projects.map(({ id }) => id), ["f0"], []],
    ["accounts", "accounts_list", (state) => state.accounts.length, 2, 0],
    ["workspace", "workspace_get", (state) => state.settings.refresh.everyMinutes, 0, 15],
    ["storeApps", "store_apps_cached", (state) => Object.keys(state.storeApps), [APPLE], []],
    ["live", "cache_get", (state) => state.live?.at ?? null, "2026-12-14T09:00:00Z", null],
  ])("lacking %s, asks %s alone: its later answer shows, its failure keeps what the page had", async (member, command, shown, answered, kept) => {
    // Held back, the list is not in the start-up answer; the page asks for it and waits.
    const later = held<unknown>();
    host = install_answering_host({ ...answers(), [command]: () => later.promise });
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    expect(asked(command)).toHaveLength(1);
    expect(service.store.state().ready).toBe(true);
    expect(shown(service.store.state())).toEqual(kept);
    later.release(answers()[command]!(member === "live" ? { method: "portfolio.status" } : {}));
    await clock.settle();
    expect(shown(service.store.state())).toEqual(answered);
    service.stop();

    // Failing, it is left out of the start-up answer with its error, and fails again alone.
    host = install_answering_host({
      ...answers(),
      [command]: () => {
        throw "database is locked";
      },
    });
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    expect(asked(command)).toHaveLength(1);
    expect(service.store.state()).toMatchObject({ ready: true, sidecar: { running: true } });
    expect(shown(service.store.state())).toEqual(kept);
    if (member !== "projects") expect(service.store.state().projects).toHaveLength(1);
  });

  it.each([
    ["no tool runs yet", null],
    ["the tool already runs", { running: true, version: "0.9.0", protocol: "ferroquill-desktop/1", methods: [], tool: null }],
  ])("asks the tool's status, for its list of local tools, when %s", async (_case, sidecar) => {
    const status = held<unknown>();
    const base = answers();
    host = install_answering_host({ ...base, sidecar_status: () => status.promise });
    host.on("page_start", async () => ({ ...(await start_answer_of(new Map(Object.entries(base)))), sidecar }));
    service = new DataService({ clock, storage: memory_storage() });
    service.start();
    await clock.settle();
    expect(host.names().filter((name) => name === "sidecar_status")).toHaveLength(1);
    expect(service.store.state().sidecar).toEqual(sidecar);
    const with_tools = { running: true, version: "0.9.0", protocol: "ferroquill-desktop/1", methods: [], tool: { tools: [] } };
    status.release(with_tools);
    await clock.settle();
    expect(service.store.state().sidecar).toEqual(with_tools);
  });

  it("is in the first state of a service made after it came, and what it sets off runs at start", async () => {
    host = install_answering_host(answers());
    const request = request_page_start();
    await request.answer;
    service = new DataService({ clock, storage: memory_storage(), startRequest: request });
    expect(service.store.state()).toMatchObject({ ready: true, projects: [{ id: "f0" }], live: { at: "2026-12-14T09:00:00Z" } });
    expect(service.store.state().apps).toHaveLength(1);
    expect(host.names()).toEqual(["page_start"]);
    service.start();
    await clock.settle();
    expect(host.names().filter((name) => name === "page_start")).toHaveLength(1);
    expect(singles()).toEqual([]);
    expect(host.names()).toContain("sidecar_status");
    expect(portfolio_calls()).toEqual([{ live: false, stores: [], job: expect.stringMatching(/^portfolio-/) }]);
    expect(build_crash_report("here", new Error("x")).detail).toContain("ferroquill desktop 0.8.77 · here");
  });
});

describe("the live portfolio read", () => {
  it("is busy from the moment it is asked for, and dates an answer without a time to the second", async () => {
    const [folder] = workspace_folders(1);
    start([folder!]);
    await clock.settle();
    // A store read holds the App Store lane, so the live read has to wait for it.
    let end_store_read = () => {};
    host.on("sidecar_call", () => new Promise((resolve) => (end_store_read = () => resolve({ ok: true, outcome: "ok", data: {} }))));
    const store_read = service.reads.schedule(service.store.state().apps[0]!.target, "apple.status", {}, 0, true);
    await clock.settle();
    host.on("portfolio_status", () => ({ apps: [], at: "" }));
    const read = service.refreshPortfolio(true);
    await clock.settle();
    expect(portfolio_calls().filter((args) => args["live"] === true)).toEqual([]);
    expect(service.store.state().portfolioBusy).toBe("live");
    end_store_read();
    // The lane keeps its pace between two reads.
    await clock.advance(60_000);
    await store_read;
    expect(await read).toBe(true);
    expect(service.store.state().portfolioBusy).toBeNull();
    expect(service.store.state().live?.at).toMatch(/^2026-12-14T10:00:\d\dZ$/);
  });

  it("notifies the first five release changes, routes them to the app and keeps the live answer", async () => {
    const folders = workspace_folders(7);
    start(folders);
    await clock.settle();
    let releases = [ios("2.0", "review")];
    host.on("portfolio_status", () => ({ apps: folders.map((folder) => live_entry(folder, releases)), at: "2026-12-14T10:00:00Z" }));
    await service.refreshPortfolio(true);
    releases = [ios("2.0", "approved")];
    // Past the registry's reuse window, so the second read asks the host again.
    await clock.advance(30_000);
    expect(await service.refreshPortfolio(true)).toBe(true);
    const notes = host.calls.filter(({ name }) => name === "notify").map(({ args }) => args);
    expect(notes).toHaveLength(MAX_CHANGE_NOTIFICATIONS);
    expect(notes[0]).toEqual({
      title: "App 0: approved",
      body: "App Store 2.0 passed review and is ready for release.",
      target: JSON.stringify({ screen: "app", appId: "f0", tab: "releases" }),
    });
    expect(service.store.state().live?.value.apps[0]?.release?.all).toEqual([ios("2.0", "approved")]);
  });

  it("names the store-only apps that are not ignored, keeps the releases of a store that failed, and reports gaps", async () => {
    const [first] = workspace_folders(1);
    start([first!]);
    host.on("store_apps_cached", () => [
      { account: "a000000000000001", entry: { value: { apps: [{ store: "ios", id: "11", bundleId: "com.x", name: "X" }, { store: "ios", id: "12", bundleId: "com.y", name: "Y" }] }, at: "t" } },
    ]);
    host.on("workspace_get", () => ({ studios: [], overrides: { ignored: ["app:ios:a000000000000001:12"] }, settings: QUIET }));
    await service.lists.reload();
    let answer = [live_entry(first!, [ios("1.0", "live"), play("1.0", "rollout", { fraction: 0.2 })])];
    host.on("portfolio_status", () => ({ apps: answer, at: "2026-12-14T10:00:00Z" }));
    await service.refreshPortfolio(true);
    answer = [live_entry(first!, [ios("1.0", "live")], { storeErrors: { ios: "", android: "403 forbidden" } })];
    await clock.advance(30_000);
    await service.refreshPortfolio(true);

    expect(portfolio_calls().at(-1)).toMatchObject({ live: true, stores: ["store:ios:a000000000000001:11:com.x"] });
    const entry = service.store.state().live?.value.apps[0];
    expect(entry?.release?.all).toEqual([ios("1.0", "live"), play("1.0", "rollout", { fraction: 0.2 })]);
    expect(entry?.staleStores?.android).toBe("2026-12-14T10:00:00Z");
    expect(service.notices.toasts.list().at(-1)).toMatchObject({
      kind: "info",
      title: "Stores read, with gaps",
      detail: "1 app could not be read on a store; it shows as unknown",
    });
  });

  it.each([
    ["a failure", { code: 5, message: "network down" }, { kind: "bad", title: "Reading the stores failed", detail: "network down" }],
    ["a cancel", "job cancelled", { kind: "info", title: "Cancelled" }],
  ])("records %s and ends its toast", async (_case, failure, toast) => {
    start();
    await clock.settle();
    host.on("portfolio_status", () => {
      throw failure;
    });
    expect(await service.refreshPortfolio(true)).toBe(false);
    expect(service.store.state().portfolioError).toBeTruthy();
    expect(service.store.state().portfolioBusy).toBeNull();
    expect(service.notices.toasts.list().at(-1)).toMatchObject(toast);
  });

  // Either portfolio read is told as the portfolio's one read, under the app a failure names.
  it.each([
    ["live", true],
    ["of the folders' configs", false],
  ])("that failed, %s, is a failed read to the read line until it succeeds, a cancelled one is not", async (_case, live) => {
    const key = read_key("*", "portfolio.status");
    start();
    await clock.settle();
    let answer: () => unknown = () => {
      throw { code: 5, message: "the config of App 0 could not be read" };
    };
    host.on("portfolio_status", () => answer());
    await service.refreshPortfolio(live, false, true);
    await clock.advance(1_000);
    expect(service.reads.reader.current().failedKeys).toEqual([key]);
    answer = () => {
      throw "job cancelled";
    };
    await service.refreshPortfolio(live, false, true);
    await clock.advance(1_000);
    expect(service.reads.reader.current().failedKeys).toEqual([key]);
    answer = () => ({ apps: [], at: "2026-12-14T10:00:00Z" });
    await service.refreshPortfolio(live, false, true);
    await clock.advance(1_000);
    expect(service.reads.reader.current().failedKeys).toEqual([]);
  });
});

describe("reading everything", () => {
  it("reads the focused app first and every plan item once, and a second call joins the first", async () => {
    const folders = workspace_folders(2);
    start(folders);
    await clock.settle();
    host.on("portfolio_status", () => ({ apps: [], at: "2026-12-14T10:00:00Z" }));
    host.on("sidecar_call", () => ({ ok: true, data: {} }));
    service.reads.setFocus("f1");
    const first = service.readAll(true);
    const second = service.readAll(true);
    await clock.advance(60_000);
    expect(await first).toBe(true);
    expect(await second).toBe(true);
    const reads = sidecar_methods().filter((line) => !line.endsWith("project.icon"));
    expect(new Set(reads).size).toBe(reads.length);
    expect(reads).toHaveLength(2 * 14);
    // Per method, the focused app's read went out before the other app's.
    for (const read of reads.filter((line) => line.startsWith("f0 "))) {
      expect(reads.indexOf(read.replace("f0 ", "f1 "))).toBeLessThan(reads.indexOf(read));
    }
    expect(portfolio_calls().filter((args) => args["live"] === true)).toHaveLength(1);
  });

  it("asks the stores again when forced right after a live read", async () => {
    start(workspace_folders(1));
    await clock.settle();
    host.on("portfolio_status", () => ({ apps: [], at: "2026-12-14T10:00:00Z" }));
    await service.refreshPortfolio(true);
    const done = service.readAll(true);
    await clock.advance(60_000);
    await done;
    expect(portfolio_calls().filter((args) => args["live"] === true)).toHaveLength(2);
  });

  it("without force reads only what the cache lacks or holds out of date", async () => {
    start(workspace_folders(1));
    await clock.settle();
    const fresh = new Date(clock.now() - 60_000).toISOString();
    host.on("cache_get", (args) => (args["method"] === "health" ? { value: { ok: true, data: {} }, at: fresh } : null));
    host.on("sidecar_call", () => ({ ok: true, data: {} }));
    host.on("portfolio_status", () => ({ apps: [], at: "2026-12-14T10:00:00Z" }));
    await service.lists.updateSettings(settings_with({ autoRead: true, everyMinutes: 0 }));
    const done = service.readAll(false);
    await clock.advance(60_000);
    await done;
    expect(sidecar_methods()).toContain("f0 apple.status");
    expect(sidecar_methods()).not.toContain("f0 health");
  });
});

describe("reading one method", () => {
  it("hands on the data it holds when a read brings the same data again, and the new data once it changed", async () => {
    start(workspace_folders(1));
    await clock.settle();
    let data: unknown = { locales: ["de", "en"], problems: [] };
    host.on("sidecar_call", () => ({ ok: true, exitCode: 0, data: structuredClone(data) }));
    const read = async () => {
      const result = service.reads.schedule("f0", "project.listings", {}, 0, true);
      await clock.advance(1_000);
      return (await result).data;
    };
    const first = await read();
    expect(await read()).toBe(first);
    data = { locales: ["de"], problems: [] };
    expect(await read()).toStrictEqual({ locales: ["de"], problems: [] });
  });
});

describe("invalidation after a write", () => {
  it("forgets the reads the write changed, tells their views, and reads the unshown ones again at once", async () => {
    start(workspace_folders(1));
    await clock.settle();
    host.on("sidecar_call", () => ({ ok: true, data: {} }));
    const reads = ["apple.status", "play.status", "reviews.list"].map((method) =>
      service.reads.schedule("f0", method, method === "reviews.list" ? { days: 30 } : {}, 0, false),
    );
    await clock.advance(5_000);
    await Promise.all(reads);
    const seen: string[] = [];
    service.reads.onRead(read_key("f0", "apple.status"), (event) => seen.push(event.kind));
    host.calls.length = 0;

    service.reads.invalidate("f0", "owner.play_rollout");
    await clock.advance(5_000);

    expect(seen).toEqual(["invalidate"]);
    expect(sidecar_methods()).toEqual(["f0 play.status"]);
    expect(host.calls.find(({ name }) => name === "sidecar_call")?.args).toMatchObject({ method: "play.status" });
    // The reviews were not touched: their record still answers from memory.
    expect(service.reads.registry.state(read_key("f0", "reviews.list", { days: 30 })).lastAt).not.toBeNull();
    expect(service.reads.registry.state(LIVE_PORTFOLIO_KEY).lastAt).toBeNull();
  });
});

describe("mute and the tray's actions", () => {
  it("mutes for an hour from the tray, keeps it in storage, unmutes on the next toggle", async () => {
    const storage = memory_storage();
    start(workspace_folders(1), QUIET, storage);
    await clock.settle();
    host.emit("tray-action", "mute-toggle");
    expect(service.store.state().muteUntil).toBe(clock.now() + 3_600_000);
    expect(storage.getItem("ferroquill.muteUntil")).toBe(String(clock.now() + 3_600_000));
    const summary = host.calls.filter(({ name }) => name === "tray_update").at(-1)?.args["summary"];
    expect(summary).toMatchObject({ muted: true, tooltip: "ferroquill · muted" });
    host.emit("tray-action", "mute-toggle");
    expect(service.store.state().muteUntil).toBe(0);
  });

  it("sends the tray one summary of the apps once the frame after their change is drawn, a mute at once", async () => {
    const summaries = () => host.calls.filter(({ name }) => name === "tray_update").map(({ args }) => args["summary"] as { apps: unknown[]; muted: boolean });
    start(workspace_folders(1));
    await clock.advance(0);
    const sent = summaries().length;
    expect(summaries().at(-1)?.apps).toHaveLength(1);
    host.on("projects_list", () => workspace_folders(3));
    await service.lists.reload();
    host.on("projects_list", () => workspace_folders(2));
    await service.lists.reload();
    expect(summaries()).toHaveLength(sent);
    await clock.advance(0);
    expect(summaries()).toHaveLength(sent + 1);
    expect(summaries().at(-1)?.apps).toHaveLength(2);
    host.emit("tray-action", "mute-toggle");
    expect(summaries()).toHaveLength(sent + 2);
    expect(summaries().at(-1)?.muted).toBe(true);
  });

  it("starts muted from storage and ends the mute half a second after its time", async () => {
    start(workspace_folders(1), QUIET, memory_storage({ "ferroquill.muteUntil": String(clock.now() + 60_000) }));
    await clock.settle();
    service.notices.notify("live", "t", "b");
    await clock.advance(60_400);
    expect(service.store.state().muteUntil).toBeGreaterThan(0);
    await clock.advance(200);
    expect(service.store.state().muteUntil).toBe(0);
    service.notices.notify("live", "t", "b");
    expect(host.calls.filter(({ name }) => name === "notify")).toHaveLength(1);
  });

  it("reads everything, forced, on the tray's read action even with automatic reading off", async () => {
    start(workspace_folders(1));
    await clock.settle();
    host.on("portfolio_status", () => ({ apps: [], at: "2026-12-14T10:00:00Z" }));
    host.emit("tray-action", "read");
    await clock.advance(60_000);
    expect(portfolio_calls().filter((args) => args["live"] === true)).toHaveLength(1);
    expect(sidecar_methods()).toContain("f0 apple.status");
  });
});

describe("app imports and key checks", () => {
  const list = (count: number) => ({ value: { apps: Array.from({ length: count }, (_, n) => ({ store: "ios", id: `${n}`, bundleId: `b${n}`, name: `N${n}` })) }, at: "t" });

  it.each([
    ["every account read", { a000000000000001: list(2), b000000000000001: list(3) }, { kind: "ok", title: "5 apps on your accounts", detail: "from 2 accounts" }],
    ["one account failing", { a000000000000001: list(2), b000000000000001: "403 forbidden" }, { kind: "info", title: "1 account could not be read", detail: "b000000000000001: 403 forbidden" }],
    ["every account failing", { a000000000000001: "no key", b000000000000001: "403 forbidden" }, { kind: "bad", title: "2 accounts could not be read", detail: "a000000000000001: no key" }],
    ["a cancelled account", { a000000000000001: list(2), b000000000000001: "job cancelled" }, { kind: "info", title: "Cancelled" }],
  ])("imports every account that is not ignored and sums up: %s", async (_case, answers, toast) => {
    start();
    await clock.settle();
    host.on("store_apps_refresh", (args) => {
      const answer = (answers as Record<string, unknown>)[args["id"] as string];
      if (typeof answer === "string") throw answer;
      return answer;
    });
    const done = service.importApps();
    await clock.advance(1_000);
    await done;
    expect(service.notices.toasts.list().at(-1)).toMatchObject({ ...toast, progress: { done: 2, total: 2 } });
    expect(service.store.state().importBusy).toBe(false);
    const read = Object.entries(answers).filter(([, answer]) => typeof answer !== "string").map(([id]) => id);
    expect(Object.keys(service.store.state().storeApps).sort()).toEqual(read.sort());
  });

  it("reads the stores of the apps an import brought, however fresh the last live read", async () => {
    const [first] = workspace_folders(1);
    start([first!], settings_with({ autoRead: true, everyMinutes: 0 }));
    host.on("sidecar_call", () => ({ ok: true, data: {} }));
    host.on("portfolio_status", () => ({ apps: [live_entry(first!, [ios("1.0", "live")])], at: new Date(clock.now()).toISOString() }));
    await clock.advance(60_000);
    const live_reads = () => portfolio_calls().filter((args) => args["live"] === true);
    expect(live_reads()).toHaveLength(1);

    host.on("store_apps_refresh", () => list(1));
    await service.importApps("a000000000000001");
    await clock.advance(60_000);
    expect(live_reads()).toHaveLength(2);
    expect(live_reads().at(-1)).toMatchObject({ stores: ["store:ios:a000000000000001:0:b0"] });
  });

  it("reads the apps an import brought while a read of everything runs: after it, not dropped", async () => {
    const [first] = workspace_folders(1);
    const live = held<unknown>();
    start([first!], settings_with({ autoRead: true, everyMinutes: 0 }));
    host.on("sidecar_call", () => ({ ok: true, data: {} }));
    host.on("portfolio_status", (args) =>
      args["live"] === true ? live.promise : { apps: [live_entry(first!, [ios("1.0", "live")])], at: new Date(clock.now()).toISOString() },
    );
    await clock.advance(1_000);
    const live_reads = () => portfolio_calls().filter((args) => args["live"] === true);
    expect(live_reads()).toHaveLength(1);

    host.on("store_apps_refresh", () => list(1));
    const imported = service.importApps("a000000000000001");
    await clock.advance(1_000);
    await imported;
    live.release({ apps: [live_entry(first!, [ios("1.0", "live")])], at: new Date(clock.now()).toISOString() });
    await clock.advance(60_000);
    expect(live_reads()).toHaveLength(2);
    expect(live_reads().at(-1)).toMatchObject({ stores: ["store:ios:a000000000000001:0:b0"] });
    expect(sidecar_methods()).toContain("store:ios:a000000000000001:0:b0 apple.status");
  });

  it("skips an ignored account and imports nothing when none is left", async () => {
    start();
    await clock.settle();
    host.on("overrides_set", (args) => args["overrides"]);
    await service.lists.updateOverrides((overrides) => ({ ...overrides, ignored: ["account:a000000000000001", "account:b000000000000001"] }));
    await service.importApps();
    expect(host.names()).not.toContain("store_apps_refresh");
  });

  it("keeps a key check's answer, or its failure, with the time", async () => {
    start();
    await clock.settle();
    host.on("account_check", (args) => {
      if (args["id"] === "b000000000000001") throw { code: 1, message: "revoked" };
      return { ok: true, status: "ok" };
    });
    await Promise.all([service.checkAccount("a000000000000001"), service.checkAccount("b000000000000001"), clock.advance(1_000)]);
    expect(service.store.state().accountHealth).toEqual({
      a000000000000001: { check: { ok: true, status: "ok" }, at: "2026-12-14T10:00:00Z" },
      b000000000000001: { error: "revoked", at: "2026-12-14T10:00:00Z" },
    });
  });
});

describe("failed reads", () => {
  const said = async () => {
    await clock.advance(1_000);
    return [...service.reads.reader.current().failedKeys].sort();
  };

  it("are said until their app or account goes, a read that fails after its app went not at all", async () => {
    const folders = workspace_folders(2);
    start(folders);
    await clock.settle();
    let fail_late = () => {};
    host.on("sidecar_call", (args) => {
      if (args["projectId"] === "f1" && args["method"] === "health") return new Promise((_, reject) => (fail_late = () => reject({ code: 1, message: "403" })));
      throw { code: 1, message: "403" };
    });
    host.on("store_apps_refresh", () => {
      throw "revoked";
    });
    for (const target of ["f0", "f1"]) void service.reads.schedule(target, "apple.status", {}, 0, true).catch(() => {});
    void service.reads.schedule("f1", "health", {}, 0, true).catch(() => {});
    await service.importApps(PLAY);
    const status = (target: string) => read_key(target, "apple.status");
    expect(await said()).toEqual([account_import_key(PLAY), status("f0"), status("f1")].sort());

    host.on("projects_list", () => folders.slice(0, 1));
    await service.lists.reload();
    expect(await said()).toEqual([account_import_key(PLAY), status("f0")].sort());
    fail_late();
    expect(await said()).toEqual([account_import_key(PLAY), status("f0")].sort());

    host.on("accounts_list", () => DEFAULT_ACCOUNTS.filter((account) => account.id !== PLAY));
    await service.lists.reload();
    expect(await said()).toEqual([status("f0")]);
  });

  it("count a read the tool answered as a failed run, as they count a rejected call, until it reads well", async () => {
    start(workspace_folders(1));
    await clock.settle();
    let answer: unknown = { ok: false, outcome: "failed", exitCode: 2, error: "the store did not answer" };
    host.on("sidecar_call", () => answer);
    void service.reads.schedule("f0", "health", {}, 0, true);
    expect(await said()).toEqual([read_key("f0", "health")]);
    answer = { ok: true, outcome: "ok", exitCode: 0, data: {} };
    void service.reads.schedule("f0", "health", {}, 0, true);
    expect(await said()).toEqual([]);
  });
});

describe("saving", () => {
  it("shows a new value at once and restores the old one with a toast when the host refuses it", async () => {
    start();
    await clock.settle();
    host.on("settings_set", () => {
      throw { code: -1, message: "bad value" };
    });
    const saving = service.lists.updateSettings(settings_with({ everyMinutes: 5 }));
    expect(service.store.state().settings.refresh.everyMinutes).toBe(5);
    await saving;
    expect(service.store.state().settings.refresh.everyMinutes).toBe(0);
    expect(service.notices.toasts.list().at(-1)).toMatchObject({ kind: "bad", title: "Not saved", detail: "bad value" });
  });

  it("tells the caller whether the overrides were kept, so that no success follows a refusal", async () => {
    start();
    await clock.settle();
    const before = service.store.state().overrides;
    host.on("overrides_set", () => {
      throw { code: -1, message: "disk full" };
    });
    await expect(service.lists.updateOverrides((overrides) => ({ ...overrides, ignored: ["x"] }))).resolves.toBe(false);
    expect(service.store.state().overrides).toEqual(before);
    host.on("overrides_set", (args) => args["overrides"]);
    await expect(service.lists.updateOverrides((overrides) => ({ ...overrides, ignored: ["x"] }))).resolves.toBe(true);
    expect(service.store.state().overrides.ignored).toEqual(["x"]);
  });
});
