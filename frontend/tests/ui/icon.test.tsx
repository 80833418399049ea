// @vitest-environment happy-dom
import { render } from "preact";
import { afterEach, describe, expect, it } from "vitest";
import { Icon } from "../../src/ui/Icon";
import { ICON_NAMES } from "../../src/ui/icon_names";

afterEach(() => render(null, document.body));

function draw(node: preact.VNode): SVGElement {
  render(node, document.body);
  return document.body.querySelector("svg")!;
}

describe("Icon", () => {
  it.each([
    ["with a title, announced as an image by that title", "Refresh", { role: "img", "aria-label": "Refresh", "aria-hidden": null }],
    ["without a title, hidden as decoration", undefined, { role: null, "aria-label": null, "aria-hidden": "true" }],
  ])("draws an icon %s", (_case, title, attributes) => {
    const svg = draw(<Icon name="refresh" {...(title ? { title } : {})} />);
    for (const [name, value] of Object.entries(attributes)) expect(svg.getAttribute(name)).toBe(value);
    expect(svg.querySelector("title")?.textContent ?? null).toBe(title ?? null);
  });

  it("draws each of the page's names, and each weight differently", () => {
    for (const name of ICON_NAMES) {
      const drawings = (["regular", "fill", "bold"] as const).map(
        (weight) => draw(<Icon name={name} weight={weight} />).innerHTML,
      );
      expect(drawings.every((drawing) => drawing.includes("<path d=")), name).toBe(true);
      expect(new Set(drawings).size, name).toBe(3);
    }
  });
});
