// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, expect, it } from "vitest";
import { memo } from "../../src/ui/memo";

afterEach(() => {
  act(() => render(null, document.body));
});

it("draws a memoised item again only when one of its props changes identity", () => {
  const drawn: string[] = [];
  const Item = memo(function Item({ row, tone }: { row: { name: string }; tone: string }) {
    drawn.push(`${row.name} ${tone}`);
    return <p class={tone}>{row.name}</p>;
  });
  const a = { name: "a" };
  const b = { name: "b" };
  const draw = (rows: { name: string }[], tone = "ok") => act(() => render(<div>{rows.map((row) => <Item key={row.name} row={row} tone={tone} />)}</div>, document.body));

  draw([a, b]);
  draw([b, a]);
  expect(drawn).toEqual(["a ok", "b ok"]);
  draw([a, { name: "b" }]);
  draw([a, b], "bad");
  expect(drawn).toEqual(["a ok", "b ok", "b ok", "a bad", "b bad"]);
  expect(document.body.textContent).toBe("ab");
});
