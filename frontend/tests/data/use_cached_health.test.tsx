// @vitest-environment happy-dom
import { h, render, type ComponentChildren } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { ReadRegistryContext } from "../../src/data/data_context";
import { ReadRegistry } from "../../src/data/read_registry";
import { ReadScheduler } from "../../src/data/read_scheduler";
import { SavedHealth } from "../../src/data/saved_health";
import { useCachedHealth, type CachedHealthView } from "../../src/data/use_cached_health";
import type { PageHost } from "../../src/host/page_host";
import type { AppRecord } from "../../src/lib/app_record";
import { fake_clock } from "../support/fake_clock";

let asked: string[];
let mount: HTMLElement;
/** What the read cache holds for each target: its health's first issue title. */
let saved_titles: Map<string, string>;

beforeEach(() => {
  asked = [];
  saved_titles = new Map();
  const host: PageHost = {
    label: "main",
    invoke: (name, args = {}) => {
      if (name !== "cache_get") return Promise.reject(new Error(`unexpected ${name}`));
      const target = String(args.projectId);
      asked.push(target);
      const title = saved_titles.get(target);
      const data = { issues: title === undefined ? [] : [{ title }] };
      return Promise.resolve({ value: { ok: true, exitCode: 0, data }, at: new Date().toISOString() });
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

const apps = (count: number) => Array.from({ length: count }, (_, n) => ({ target: `app${n}` }) as AppRecord);

const views = new Map<string, CachedHealthView>();
function Health({ name, list, saved }: { name: string; list: readonly AppRecord[]; saved: SavedHealth }) {
  views.set(name, useCachedHealth(list, saved));
  return null;
}

async function settle() {
  for (let turn = 0; turn < 4; turn++) await act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
}

describe("useCachedHealth", () => {
  const registry = new ReadRegistry(new ReadScheduler({ clock: fake_clock({ start: Date.now() }) }));
  const show = (...children: ComponentChildren[]) => act(() => render(h(ReadRegistryContext.Provider, { value: registry }, ...children), mount));

  it("asks the read cache once per app for every screen and visit, until reads end", async () => {
    const saved = new SavedHealth((target) =>
      // The hook's own look-up, through the host, as the page's store makes it.
      (globalThis.__FQ_HOST__ as PageHost).invoke("cache_get", { method: "health", projectId: target, args: {} }).then(() => null),
    );
    const list = apps(3);
    show(h(Health, { name: "side", list, saved }), h(Health, { name: "portfolio", list, saved }));
    await settle();
    show(h(Health, { name: "side", list, saved }));
    show(h(Health, { name: "side", list, saved }), h(Health, { name: "portfolio", list, saved }));
    await settle();
    expect(asked).toStrictEqual(["app0", "app1", "app2"]);

    asked = [];
    act(() => {
      views.get("side")?.reload();
      views.get("portfolio")?.reload();
    });
    await settle();
    expect(asked).toStrictEqual(["app0", "app1", "app2"]);
  });

  it("shows what it knew of an app until the look-up after a reload answers", async () => {
    const saved = new SavedHealth(async (target) => (saved_titles.has(target) ? { h: { issues: [] } as never, at: saved_titles.get(target)! } : null));
    const list = apps(1);
    saved_titles.set("app0", "before");
    show(h(Health, { name: "side", list, saved }));
    await settle();
    expect(views.get("side")?.healthOf(list[0]!)?.at).toBe("before");

    saved_titles.set("app0", "after");
    act(() => views.get("side")?.reload());
    expect(views.get("side")?.healthOf(list[0]!)?.at).toBe("before");
    await settle();
    expect(views.get("side")?.healthOf(list[0]!)?.at).toBe("after");
  });
});
