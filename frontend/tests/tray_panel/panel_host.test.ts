import { afterEach, describe, expect, it, vi } from "vitest";
import { panel_host, read_panel_state, type PanelSignal } from "../../src/tray_panel/panel_host";
import { install_recording_host } from "../support/recording_host";

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

const STATE = { label: "menu-2", path: ["apps"], pinned: true, hasParent: false, focusFirst: true, nodes: [] };

describe("panel_host", () => {
  it("sends each panel command with the host's argument names", () => {
    const { calls } = install_recording_host("menu-2");
    panel_host.ready(240, 310);
    panel_host.open_sub("apps", 96.5, true);
    panel_host.pin_sub("apps", 96.5);
    panel_host.close_subs();
    panel_host.close(true);
    panel_host.dismiss();
    panel_host.pin(false);
    panel_host.select("tray-quit");
    expect(calls).toEqual([
      { name: "menu_ready", args: { width: 240, height: 310 } },
      { name: "menu_open_sub", args: { key: "apps", top: 96.5, focus: true } },
      { name: "menu_pin_sub", args: { key: "apps", top: 96.5 } },
      { name: "menu_close_subs", args: {} },
      { name: "menu_close", args: { refocusParent: true } },
      { name: "menu_dismiss", args: {} },
      { name: "menu_pin", args: { pinned: false } },
      { name: "menu_select", args: { id: "tray-quit" } },
    ]);
  });

  it("passes on only the event payloads a panel understands", async () => {
    const { emit } = install_recording_host("menu-2");
    const models = vi.fn();
    const signals: PanelSignal[] = [];
    panel_host.on_model(models);
    panel_host.on_signal((signal) => signals.push(signal));
    await Promise.resolve();
    for (const payload of [[{ kind: "sep" }], "[]", null]) emit("menu-model", payload);
    for (const payload of ["pinned", "focus", "PINNED", 1, "unpinned"]) emit("menu-panel", payload);
    expect(models.mock.calls).toEqual([[[{ kind: "sep" }]]]);
    expect(signals).toEqual(["pinned", "focus", "unpinned"]);
  });

  it("counts a failed or shapeless state read as no state, and drops failed commands quietly", async () => {
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    globalThis.__FQ_HOST__ = {
      label: "menu-1",
      invoke: () => Promise.reject({ code: -1, message: "not allowed from window 'menu-1a'" }),
      listen: () => Promise.reject("Command plugin:event|listen not allowed by ACL"),
      startDragging: () => Promise.reject("Command plugin:window|start_dragging not allowed by ACL"),
    };
    expect(await panel_host.state()).toBeNull();
    panel_host.select("tray-open");
    panel_host.start_dragging();
    panel_host.on_model(() => undefined)();
    await new Promise((resolve) => setTimeout(resolve, 0));
    process.off("unhandledRejection", unhandled);
    expect(unhandled).not.toHaveBeenCalled();
  });
});

describe("read_panel_state", () => {
  it.each([
    ["the state as the host writes it", STATE, STATE],
    ["flags that are not true count as false", { ...STATE, pinned: "yes", focusFirst: 1 }, { ...STATE, pinned: false, focusFirst: false }],
    ["null, for a panel without a record", null, null],
    ["a path that is not a list of texts", { ...STATE, path: "apps" }, null],
    ["a path with a number in it", { ...STATE, path: ["apps", 3] }, null],
    ["nodes that are not a list", { ...STATE, nodes: {} }, null],
    ["no label", { ...STATE, label: undefined }, null],
  ])("%s", (_, answer, expected) => {
    expect(read_panel_state(answer)).toEqual(expected);
  });
});
