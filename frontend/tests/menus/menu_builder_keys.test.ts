// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { MenuHostContext, type MenuHostApi } from "../../src/menus/menu_host_context";
import { MenuBuilderRegistry, type MenuBuilder } from "../../src/menus/menu_registry";
import { useContextMenu } from "../../src/menus/use_context_menu";

/** A registry that writes down every key set and removed, in order. */
class RecordingRegistry extends MenuBuilderRegistry {
  readonly log: string[] = [];
  override set(key: string, builder: MenuBuilder) {
    this.log.push(`set ${key.replace(/^c\d+/, "C")}`);
    super.set(key, builder);
  }
  override remove(key: string) {
    this.log.push(`remove ${key.replace(/^c\d+/, "C")}`);
    super.remove(key);
  }
}

function Card({ with_app_menu, with_second }: { with_app_menu: boolean; with_second: boolean }) {
  const menu = useContextMenu();
  return h(
    "div",
    menu(() => []),
    with_app_menu ? h("span", menu(() => [], "app:demo")) : null,
    with_second ? h("span", menu(() => [])) : null,
  );
}

let root: HTMLElement;
afterEach(() => render(null, root));

describe("the builders a component registers", () => {
  it("are dropped when a render leaves them out, and all of them when the component goes", () => {
    root = document.createElement("div");
    const registry = new RecordingRegistry(() => undefined);
    const host = { registry } as unknown as MenuHostApi;
    const draw = (props: Parameters<typeof Card>[0] | null) =>
      act(() => render(h(MenuHostContext.Provider, { value: host }, props ? h(Card, props) : null), root));

    draw({ with_app_menu: true, with_second: true });
    expect(registry.log.splice(0)).toEqual(["set C#0", "set C#app:demo", "set C#1"]);
    draw({ with_app_menu: false, with_second: true });
    expect(registry.log.splice(0)).toEqual(["set C#0", "set C#1", "remove C#app:demo"]);
    draw({ with_app_menu: true, with_second: false });
    expect(registry.log.splice(0)).toEqual(["set C#0", "set C#app:demo", "remove C#1"]);
    draw(null);
    expect(registry.log.splice(0).sort()).toEqual(["remove C#0", "remove C#app:demo"]);
  });
});
