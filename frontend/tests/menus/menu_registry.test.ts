import { describe, expect, it, vi } from "vitest";
import { SEPARATOR } from "../../src/menus/menu_entry";
import { MenuBuilderRegistry } from "../../src/menus/menu_registry";

/** A registry whose end-of-turn flushes run only when the test says so. */
function registry_with_turns() {
  const queued: (() => void)[] = [];
  const registry = new MenuBuilderRegistry((flush) => queued.push(flush));
  const end_turn = () => queued.splice(0).forEach((flush) => flush());
  return { registry, end_turn };
}

describe("MenuBuilderRegistry", () => {
  it("tells each watcher once per turn, after the turn, however often its key changed", () => {
    const { registry, end_turn } = registry_with_turns();
    const watcher = vi.fn();
    const other = vi.fn();
    registry.watch("c1#0", watcher);
    registry.watch("c2#0", other);
    registry.set("c1#0", () => []);
    registry.set("c1#0", () => []);
    registry.remove("c1#0");
    registry.set("c1#0", () => []);
    expect(watcher).not.toHaveBeenCalled();
    end_turn();
    expect(watcher).toHaveBeenCalledTimes(1);
    expect(other).not.toHaveBeenCalled();
    registry.remove("c2#0"); // nothing there: no change to tell
    end_turn();
    expect(other).not.toHaveBeenCalled();
  });

  it("stops telling a watcher that unsubscribed", () => {
    const { registry, end_turn } = registry_with_turns();
    const watcher = vi.fn();
    const stop = registry.watch("c1#0", watcher);
    stop();
    registry.set("c1#0", () => []);
    end_turn();
    expect(watcher).not.toHaveBeenCalled();
  });

  it("builds the normal form, and treats a missing or failing builder as gone", () => {
    const { registry } = registry_with_turns();
    registry.set("ok", () => [SEPARATOR, { label: "Open" }, null, SEPARATOR]);
    registry.set("broken", () => {
      throw new Error("the data behind the menu is gone");
    });
    expect([registry.build("ok"), registry.build("broken"), registry.build("never")]).toEqual([
      [{ label: "Open" }],
      null,
      null,
    ]);
  });

  it("flushes at the end of the current turn by default", async () => {
    const registry = new MenuBuilderRegistry();
    const watcher = vi.fn();
    registry.watch("c1#0", watcher);
    registry.set("c1#0", () => []);
    expect(watcher).not.toHaveBeenCalled();
    await Promise.resolve();
    expect(watcher).toHaveBeenCalledTimes(1);
  });
});
