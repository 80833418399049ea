// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DataContext, type ReadServices, type ToastRecord } from "../../src/data/data_context";
import { ExportMenu } from "../../src/exports/ExportMenu";
import type { ExportItem } from "../../src/exports/export_item";
import { ExportRegistry } from "../../src/exports/export_registry";
import { register_exports } from "../../src/exports/register_exports";
import type { PageHost } from "../../src/host/page_host";
import { ContextMenuHost } from "../../src/menus/ContextMenuHost";

let mount: HTMLElement;
let registry: ExportRegistry;
let saved: Record<string, unknown>[];
let toasts: ToastRecord[];

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  registry = new ExportRegistry();
  saved = [];
  toasts = [];
  const host: PageHost = {
    label: "main",
    invoke: (_name, args = {}) => {
      saved.push(args as Record<string, unknown>);
      return Promise.resolve(null);
    },
    listen: () => Promise.resolve(() => Promise.resolve()),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

function item(id: string, fields: Partial<ExportItem> = {}): ExportItem {
  return { id, label: id, icon: "download", kind: "md", file: `${id} file`, personal: false, disabled: false, build: () => `${id} content`, ...fields };
}

function Screen({ scope, items }: { scope: string; items: ExportItem[] }) {
  register_exports(scope, items, registry);
  return null;
}

const services = { toast: (record: ToastRecord) => (toasts.push(record), "t") } as unknown as ReadServices;

async function show(screens: { scope: string; items: ExportItem[] }[]) {
  await act(() => {
    render(
      h(
        DataContext.Provider,
        { value: services },
        h(ContextMenuHost, null, [
          ...screens.map((screen) => h(Screen, { key: screen.scope, ...screen })),
          h(ExportMenu, { registry }),
        ]),
      ),
      mount,
    );
  });
}

const button = () => mount.querySelector<HTMLButtonElement>("button.export-button");
const entries = () => [...mount.querySelectorAll<HTMLElement>('[role="menuitem"]')];
const key = (name: string) => act(() => void document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", { key: name, bubbles: true })));
/** The entry the menu's cursor is on; the list keeps the focus and points at it. */
const cursor = () => {
  const id = document.activeElement?.getAttribute("aria-activedescendant");
  return id ? document.getElementById(id) : null;
};

describe("register_exports", () => {
  it("offers a screen's items while it is mounted", async () => {
    await show([{ scope: "health", items: [item("health-md")] }, { scope: "growth", items: [item("analytics-csv")] }]);
    expect(registry.items().map((entry) => entry.id)).toEqual(["health-md", "analytics-csv"]);
    await show([{ scope: "growth", items: [item("analytics-csv")] }]);
    expect(registry.items().map((entry) => entry.id)).toEqual(["analytics-csv"]);
  });

  it("shows a new disabled reason, and builds from the latest render's items without registering again", async () => {
    await show([{ scope: "reviews", items: [item("reviews-csv", { disabled: "Read it first" })] }]);
    await show([{ scope: "reviews", items: [item("reviews-csv", { build: () => "first" })] }]);
    const registered = registry.items();
    expect(registered[0]?.disabled).toBe(false);
    await show([{ scope: "reviews", items: [item("reviews-csv", { build: () => "second" })] }]);
    expect(registry.items()).toBe(registered);
    expect(await registered[0]?.build()).toBe("second");
  });
});

describe("ExportMenu", () => {
  it("shows nothing while no screen offers an export", async () => {
    await show([]);
    expect(mount.innerHTML).toBe("");
  });

  it("lists every item with its file kind, marks personal data and gives the disabled reason in its place", async () => {
    await show([
      { scope: "reviews", items: [item("Reviews (CSV)", { kind: "csv", personal: true })] },
      { scope: "health", items: [item("Health report (Markdown)", { disabled: "Read it first" })] },
    ]);
    expect(button()?.textContent).toBe("Export");
    expect(button()?.title).toBe("Save what this screen shows as a file (CSV or Markdown)");
    expect(button()?.getAttribute("aria-haspopup")).toBe("menu");
    await act(() => button()?.click());
    expect(mount.querySelector('[role="menu"]')?.getAttribute("aria-label")).toBe("Export");
    expect(entries().map((entry) => [entry.textContent, entry.getAttribute("aria-disabled"), entry.title])).toEqual([
      ["Reviews (CSV).csv · personal data", null, ""],
      ["Health report (Markdown)Read it first", null, ""],
    ]);
    expect(entries()[0]?.querySelector('.ds-menu-note [data-icon="lock"]')).not.toBeNull();
  });

  it("puts the cursor on the first entry, moves it with the arrow keys around the ends, and gives focus back on Escape", async () => {
    await show([{ scope: "a", items: [item("one"), item("two"), item("three")] }]);
    await act(() => button()?.click());
    const [one, two, three] = entries();
    expect(document.activeElement?.getAttribute("role")).toBe("menu");
    expect(cursor()).toBe(one);
    await key("ArrowUp");
    expect(cursor()).toBe(three);
    await key("ArrowDown");
    expect(cursor()).toBe(one);
    await key("ArrowDown");
    expect(cursor()).toBe(two);
    await key("Escape");
    expect(entries()).toEqual([]);
    expect(document.activeElement).toBe(button());
  });

  it("closes on a press outside it", async () => {
    await show([{ scope: "a", items: [item("one")] }]);
    await act(() => button()?.click());
    await act(() => void document.body.dispatchEvent(new PointerEvent("pointerdown", { bubbles: true })));
    expect(entries()).toEqual([]);
  });

  it("closes and saves the chosen item", async () => {
    await show([{ scope: "a", items: [item("one"), item("two")] }]);
    await act(() => button()?.click());
    await act(() => entries()[1]?.click());
    expect(entries()).toEqual([]);
    await vi.waitFor(() => expect(saved).toEqual([{ name: "two file", kind: "md", content: "two content", personal: false }]));
  });

  it("says why a disabled item cannot be saved when it is chosen, and saves nothing", async () => {
    await show([{ scope: "a", items: [item("one", { disabled: "No apps yet" }), item("two")] }]);
    await act(() => button()?.click());
    await act(() => entries()[0]?.click());
    await vi.waitFor(() => expect(toasts).toEqual([{ kind: "info", title: "one", detail: "No apps yet" }]));
    expect([entries().length, saved]).toEqual([0, []]);
  });
});
